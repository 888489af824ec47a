/*
 * Builds, combines and inverts affine transforms whose rows are the images of the axes.
 * RwMatrixRotate and RwMatrixScale build a matrix and leave the order of multiplication to
 * RwMatrixTransform, while RwMatrixTranslate reaches the same results by touching only the
 * position.
 */
#include "platform/engine/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/free_list.h"

namespace {

// Some unit vector at right angles to a unit vector.
RwV3d anyPerpendicular(const RwV3d& v) { return unit(cross(std::abs(v.y) < 0.9f ? kAxisY : kAxisZ, v)); }

}  // namespace

RwSphere transformSphere(const RwSphere& sphere, const RwMatrix& m) {
    // A bound on the greatest stretch, exact when the axes are perpendicular.
    const float xy = std::abs(dot(m.right, m.up));
    const float yz = std::abs(dot(m.up, m.at));
    const float zx = std::abs(dot(m.at, m.right));
    // The squared stretch is at most the largest row sum of absolute dot products between the
    // axes. With right (1,0,0), up (1,1,0) and at (0,0,1) the sums are 2, 3 and 1, so the radius
    // grows by 1.73, where the true stretch is about 1.62.
    const float stretchSquared =
        std::max({lengthSquared(m.right) + xy + zx, lengthSquared(m.up) + xy + yz, lengthSquared(m.at) + yz + zx});
    return {transformPoint(sphere.center, m), sphere.radius * std::sqrt(stretchSquared)};
}

RwMatrix rotationMatrix(const RwV3d& axis, float degrees) {
    const RwV3d n = unit(axis);
    if (n == RwV3d{}) return {};
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float sine = std::sin(radians);
    const float versine = 1.0f - std::cos(radians);
    // Rodrigues' formula. For 90 degrees about Y, `at` becomes Z + X - Z = X.
    const auto turn = [&](const RwV3d& v) { return v + cross(n, v) * sine + cross(n, cross(n, v)) * versine; };
    return {turn(kAxisX), turn(kAxisY), turn(kAxisZ), {}};
}

RwMatrix RwMatrixInvert(const RwMatrix& m) {
    const float reciprocal = 1.0f / determinant(m);
    // A zero determinant gives an infinite reciprocal, and so does one too small to invert in a
    // float.
    if (!std::isfinite(reciprocal)) return translationMatrix(-m.pos);

    const RwV3d x = cross(m.up, m.at) * reciprocal;
    const RwV3d y = cross(m.at, m.right) * reciprocal;
    const RwV3d z = cross(m.right, m.up) * reciprocal;
    // The scaled cross products are the inverse's columns, hence the transposed components. The
    // position follows last because it needs the finished axes: scale 2 with position (4,0,0)
    // inverts to scale 0.5 with position (-2,0,0).
    RwMatrix inverse{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, {}};
    inverse.pos = -transformVector(m.pos, inverse);
    return inverse;
}

RwMatrix RwMatrixOrthoNormalize(const RwMatrix& m) {
    RwV3d at = m.at;
    if (RwV3dNormalize(at) == 0.0f) at = unit(cross(m.right, m.up));
    if (at == RwV3d{}) at = kAxisZ;
    // `up` only picks the side here and is rebuilt below, so a mirrored input comes out
    // unmirrored. The cross product vanishes when `up` is zero or parallel to `at`.
    RwV3d right = cross(m.up, at);
    if (RwV3dNormalize(right) == 0.0f) right = anyPerpendicular(at);
    return {right, cross(at, right), at, m.pos};
}

void RwMatrixTransform(RwMatrix& m, const RwMatrix& by, RwCombine combine) {
    switch (combine) {
    case RwCombine::Replace: m = by; break;
    case RwCombine::PreConcat: m = by * m; break;
    case RwCombine::PostConcat: m = m * by; break;
    }
}

void RwMatrixRotate(RwMatrix& m, const RwV3d& axis, float degrees, RwCombine combine) {
    RwMatrixTransform(m, rotationMatrix(axis, degrees), combine);
}

void RwMatrixScale(RwMatrix& m, const RwV3d& by, RwCombine combine) { RwMatrixTransform(m, scaleMatrix(by), combine); }

// With a matrix that scales by 2 at position (10,0,0), the offset (1,0,0) gives x = 12 for
// PreConcat and 11 for PostConcat.
void RwMatrixTranslate(RwMatrix& m, const RwV3d& offset, RwCombine combine) {
    switch (combine) {
    case RwCombine::Replace: m = translationMatrix(offset); break;
    case RwCombine::PreConcat: m.pos = transformPoint(offset, m); break;
    case RwCombine::PostConcat: m.pos += offset; break;
    }
}

void RwV3dTransformPoints(std::span<RwV3d> out, std::span<const RwV3d> in, const RwMatrix& m) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = transformPoint(in[i], m);
}

void RwV3dTransformVectors(std::span<RwV3d> out, std::span<const RwV3d> in, const RwMatrix& m) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = transformVector(in[i], m);
}

RwMatrix* RwMatrixCreate() { return createObject<RwMatrix>(); }

void RwMatrixDestroy(RwMatrix* m) { destroyObject(m); }

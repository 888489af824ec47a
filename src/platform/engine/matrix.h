// Affine transforms. Vectors are rows: `a * b` applies a first. Angles are degrees.
#pragma once

#include <span>

#include "platform/engine/vector.h"

// Identity by default. The rows may hold any scale, skew or mirror; nothing straightens them unasked.
// Unscaled, right = up x at, and a yaw of a faces (sin a, 0, cos a).
struct RwMatrix {
    RwV3d right = kAxisX;
    RwV3d up = kAxisY;
    RwV3d at = kAxisZ;
    RwV3d pos;

    constexpr bool operator==(const RwMatrix&) const = default;
};

// How a new transform meets the one that a matrix already holds.
enum class RwCombine {
    Replace,
    PreConcat,   // the new one first: it acts in the matrix's own axes
    PostConcat,  // the new one last: it acts in the outer space, and turns or scales `pos` too
};

constexpr RwV3d transformVector(const RwV3d& v, const RwMatrix& m) { return m.right * v.x + m.up * v.y + m.at * v.z; }
constexpr RwV3d transformPoint(const RwV3d& p, const RwMatrix& m) { return transformVector(p, m) + m.pos; }

constexpr RwMatrix operator*(const RwMatrix& a, const RwMatrix& b) {
    return {transformVector(a.right, b), transformVector(a.up, b), transformVector(a.at, b), transformPoint(a.pos, b)};
}
constexpr RwMatrix RwMatrixMultiply(const RwMatrix& a, const RwMatrix& b) { return a * b; }

// Negative for a mirror, zero for a transform that flattens.
constexpr float determinant(const RwMatrix& m) { return dot(m.right, cross(m.up, m.at)); }

// A sphere that holds the transformed one, under any scale or skew.
RwSphere transformSphere(const RwSphere& sphere, const RwMatrix& m);

// Carries normals through a transform that may scale unevenly. They come out at no particular length.
constexpr RwMatrix normalMatrix(const RwMatrix& m) {
    const float side = determinant(m) < 0.0f ? -1.0f : 1.0f;
    return {cross(m.up, m.at) * side, cross(m.at, m.right) * side, cross(m.right, m.up) * side, {}};
}

constexpr RwMatrix translationMatrix(const RwV3d& offset) { return {.pos = offset}; }
constexpr RwMatrix scaleMatrix(const RwV3d& by) { return {kAxisX * by.x, kAxisY * by.y, kAxisZ * by.z, {}}; }
// The axis need not be a unit vector; a zero axis turns nothing.
RwMatrix rotationMatrix(const RwV3d& axis, float degrees);

// The inverse. A flattening transform has none, and gives just the opposite translation.
[[nodiscard]] RwMatrix RwMatrixInvert(const RwMatrix& m);
// The same position with perpendicular unit axes; `at` keeps its direction.
[[nodiscard]] RwMatrix RwMatrixOrthoNormalize(const RwMatrix& m);

void RwMatrixTransform(RwMatrix& m, const RwMatrix& by, RwCombine combine);
void RwMatrixRotate(RwMatrix& m, const RwV3d& axis, float degrees, RwCombine combine);
void RwMatrixScale(RwMatrix& m, const RwV3d& by, RwCombine combine);
void RwMatrixTranslate(RwMatrix& m, const RwV3d& offset, RwCombine combine);

// Marks the end of writing rows in place. Nothing is cached about a matrix, so it costs nothing.
constexpr void RwMatrixUpdate(RwMatrix&) {}

// `out` is at least as long as `in`, and may be the same array.
void RwV3dTransformPoints(std::span<RwV3d> out, std::span<const RwV3d> in, const RwMatrix& m);
void RwV3dTransformVectors(std::span<RwV3d> out, std::span<const RwV3d> in, const RwMatrix& m);

// An identity matrix in the engine's memory (null when that is full). A plain value usually does better.
RwMatrix* RwMatrixCreate();
void RwMatrixDestroy(RwMatrix* m);

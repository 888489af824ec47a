/*
 * Fixes a camera's view as six inward-facing world planes and an inverted placement when
 * constructed. The two culling tests read just the planes, while the clip matrix comes from the
 * inverse, the window and the near plane. None of these follow later changes to the camera, so a
 * moved camera needs a new View.
 */
#include "platform/engine/gl/view.h"

#include <algorithm>

View::View(const RwCamera& source)
    : camera(&source),
      placement(RwFrameGetLTM(source.frame)),
      fogPlane(source.fogPlane),
      farPlane(source.farPlane),
      toCamera_(RwMatrixInvert(placement)),
      window_(source.viewWindow),
      nearPlane_(source.nearPlane) {
    const RwMatrix turn = normalMatrix(placement);
    const auto plane = [&](const RwV3d& inward, float depth) {
        const RwV3d normal = unit(transformVector(inward, turn));
        return Plane{normal, -dot(normal, transformPoint(kAxisZ * depth, placement))};
    };
    frustum_ = {plane(kAxisZ, nearPlane_),
                plane(-kAxisZ, farPlane),
                plane({1.0f, 0.0f, window_.x}, 0.0f),
                plane({-1.0f, 0.0f, window_.x}, 0.0f),
                plane({0.0f, 1.0f, window_.y}, 0.0f),
                plane({0.0f, -1.0f, window_.y}, 0.0f)};
}

bool View::sees(const RwSphere& sphere) const {
    return std::ranges::all_of(frustum_, [&](const Plane& plane) {
        return dot(plane.normal, sphere.center) + plane.offset >= -sphere.radius;
    });
}

bool View::sees(const RwBBox& box) const {
    return std::ranges::all_of(frustum_, [&](const Plane& plane) {
        const RwV3d& n = plane.normal;
        // The corner furthest along the inward normal: if even that is outside one plane, the
        // whole box is. A box beyond an edge of the frustum may still pass.
        const RwV3d innermost{n.x > 0.0f ? box.sup.x : box.inf.x, n.y > 0.0f ? box.sup.y : box.inf.y,
                              n.z > 0.0f ? box.sup.z : box.inf.z};
        return dot(n, innermost) + plane.offset >= 0.0f;
    });
}

// Depth runs from the near plane to infinity, so it means the same under any far plane; the shader clips at that.
ClipMatrix View::toClip(const RwMatrix& toWorld) const {
    const RwMatrix m = toWorld * toCamera_;
    ClipMatrix clip;
    auto out = clip.begin();
    for (const RwV3d& row : {m.right, m.up, m.at, m.pos}) {
        out = std::ranges::copy(std::array{-row.x / window_.x, row.y / window_.y, row.z, row.z}, out).out;
    }
    // With w = z, a point on the near plane n gets (n - 2n) / n = -1, OpenGL's near limit, and
    // distant points approach 1.
    clip[14] -= 2.0f * nearPlane_;
    return clip;
}

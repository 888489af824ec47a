// Drawing worlds and atomics: what is in view, and in which light.
#include <algorithm>

#include "platform/engine/gl/device.h"
#include "platform/engine/gl/view.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/world.h"

namespace {

// A skinned vertex is a blend of the places to which single bones would carry it, so the mesh stays within the
// spheres to which the bones carry its bounding sphere.
RwSphere posedBounds(const RpAtomic& atomic, std::span<const RwMatrix> bones) {
    const RpGeometry& geometry = *atomic.geometry;
    const RwSphere& rest = geometry.boundingSphere;
    float radius = atomic.boundingRadius;
    for (std::size_t i = 0; i < std::min(bones.size(), geometry.skin.inverseBind.size()); ++i) {
        const RwSphere moved = transformSphere(transformSphere(rest, geometry.skin.inverseBind[i]), bones[i]);
        radius = std::max(radius, RwV3dLength(moved.center - rest.center) + moved.radius);
    }
    return transformSphere({rest.center, radius}, RwFrameGetLTM(atomic.frame));
}

void renderSector(const RpWorld& world, const RpWorldSector& sector) {
    if (!currentView->sees(sector.tightBox)) return;
    const Lighting lighting = gatherLights(&world, kLightWorld, sector.geometry->boundingSphere);
    drawGeometry(*sector.geometry,
                 {.lighting = world.flags & kWorldLight ? &lighting : nullptr, .materialEffects = true});
}

// The side that the camera is on comes first, so that the depth test saves shading the other.
void renderBranch(const RpWorld& world, const RpSectorLink& link) {
    if (link.isLeaf) return renderSector(world, world.sectors[link.index]);
    const RpPlaneSector& plane = world.planes[link.index];
    const bool onLeft = component(currentView->placement.pos, plane.axis) < (plane.leftValue + plane.rightValue) * 0.5f;
    renderBranch(world, onLeft ? plane.left : plane.right);
    renderBranch(world, onLeft ? plane.right : plane.left);
}

}  // namespace

void RpAtomicRender(RpAtomic* atomic) {
    if (!currentView || !atomic->frame || !atomic->geometry) return;
    RpGeometry& geometry = *atomic->geometry;
    GeometryDraw draw{.toWorld = RwFrameGetLTM(atomic->frame), .materialEffects = atomic->materialEffects};
    if (atomic->hierarchy && !geometry.skin.vertices.empty()) draw.bones = atomic->hierarchy->matrices;

    const RwSphere bounds =
        draw.bones.empty() ? RpAtomicGetWorldBoundingSphere(atomic) : posedBounds(*atomic, draw.bones);
    if (!currentView->sees(bounds)) return;

    const Lighting lighting = gatherLights(currentView->camera->world, kLightAtomics, bounds);
    if (geometry.flags & kGeometryLight) draw.lighting = &lighting;
    drawGeometry(geometry, draw);
}

void RpWorldRender(RpWorld* world) {
    if (!currentView) return;
    renderBranch(*world, world->root);
    for (RpAtomic* atomic : world->atomics) {
        if (atomic->flags & kAtomicRender) RpAtomicRender(atomic);
    }
}

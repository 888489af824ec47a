/*
 * Keeps an instance at a point on its owner's bone and flags it as a homing target. The visible
 * kind is a sprite pool and the other a bare code instance; both run trackingCode, whose particle
 * loop simply finds nothing to move in the latter.
 */
#include "fx/objects/marker.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "script/generic/bone_space.h"
#include "world/camera/game_camera.h"

namespace {

struct TrackingMarker {
    InstanceRef owner;
    RwFrame* ownerFrame = nullptr;
};

}  // namespace

int setupTrackingCodeInst(Instance* owner, RwFrame* ownerFrame, bool visible, float radius) {
    const RwV3d start = bonePoint(owner, ownerFrame);
    Instance* self = instanceAt(visible ? init_particle_inst(start, trackingCode, fastsprites_drawcode, 1)
                                        : init_inst(start, kUntyped, InstanceKind::Code, trackingCode));
    if (!self) return kNoSlot;
    if (visible) addSprite(self, start, 4.0f * radius, sprites[kSpriteCorona], kOpaqueWhite);
    self->radius = radius;
    self->flags |= kFlagHomingTarget;
    record<TrackingMarker>(self) = {owner, ownerFrame};
    // Run once by hand so that the position and the glare are right before the first regular
    // update.
    trackingCode(self);
    return self->index;
}

void trackingCode(Instance* self) {
    const auto& marker = record<TrackingMarker>(self);
    if (!marker.owner) return del_inst(self);
    self->pos = bonePoint(marker.owner, marker.ownerFrame);
    // Toward the camera, so that the owner's own surface does not hide it.
    for (Particle& glare : liveParticles(self)) {
        // The glare sits one radius from the bone point, while the marker's own position stays on
        // it.
        glare.pos = self->pos + unit(cameraPosition() - self->pos) * self->radius;
    }
}

/*
 * Sends a bare instance toward where the target stood at firing and lets a point trail draw its
 * path. The trail was given the addresses of the position and of `tint.alpha`, so moving and
 * dimming the instance is all the work left for each call.
 */
#include "fx/shots/plasma_bolt.h"

#include "fx/effect_steps.h"
#include "fx/trails/point_trail.h"
#include "script/generic/bone_space.h"

namespace {

constexpr int kFadeStep = 8;
constexpr RwRGBA kColour{255, 200, 50, 255};

// Its intensity is the instance's `tint.alpha`, which its trail reads.
struct PlasmaBolt {
    float speed = 0.0f;
    RwV3d velocity;
};

}  // namespace

void createPlasmaBolt(Instance* shooter, RwFrame* frame, Instance* target, float width, float length, float speed) {
    const RwV3d start = bonePoint(shooter, frame);
    Instance* self = instanceAt(init_inst(start, kUntyped, InstanceKind::Code, plasmaBoltCode));
    if (!self) return;
    self->tint.alpha = 255;
    record<PlasmaBolt>(self) = {speed, unit(target->pos - start) * speed};
    createPointTrail(self, &self->pos, toInt(length), &self->tint.alpha, false, sprites[kSpriteLightning], kColour,
                     width);
}

void plasmaBoltCode(Instance* self) {
    std::uint8_t& intensity = self->tint.alpha;
    // Intensity falls from 255 by 8, reaching 0 on the 32nd call; the next call deletes the bolt.
    if (intensity == 0) return del_inst(self);
    const auto& bolt = record<PlasmaBolt>(self);
    self->pos += bolt.velocity;
    // The wobble shifts the position but not the stored velocity, so the heading stays the same.
    self->pos += randVectorPM() * bolt.speed / 3.0f;
    intensity = toByte(intensity > kFadeStep ? intensity - kFadeStep : 0);
}

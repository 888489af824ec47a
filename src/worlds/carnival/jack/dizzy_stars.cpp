/*
 * Keeps a ring of star sprites turning about a point one unit above a bone of the owner. Each star
 * has its own axis and speed, and their common centre is the instance's position. The effect
 * deletes itself when the owner is gone or has left the clip it had at creation.
 */
#include "worlds/carnival/jack/dizzy_stars.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "worlds/carnival/jack/looping_sound.h"

namespace {

constexpr int kStars = 30;

struct DizzyStars {
    InstanceRef owner;
    RwFrame* frame = nullptr;
    int ownerClip = 0;
};

struct Star {
    RwV3d axis;
    float rate;  // degrees per frame
};

RwV3d centreAbove(const Instance* owner, RwFrame* frame) { return bonePoint(owner, frame) + kAxisY; }

void addStar(Instance* self) {
    // Height is cut to a tenth before the vector is made unit length, which flattens the sphere of
    // starting points into a ring.
    const RwV3d direction = unit(scaled(randVectorPM(), {1.0f, 0.1f, 1.0f}));
    const RwRGBA colour{toByte(randInt()), toByte(randInt()), toByte(randInt()), 127};
    Particle* star = addSprite(self, self->pos + direction * self->radius, 0.1f, sprites[kSpriteSpectreShot], colour);
    // The axis leans a little from upright. At a rate of 8 degrees a star goes round in 45 frames.
    if (star) effectWork<Star>(*star) = {unit(randDirection() * 0.1f + kAxisY), 8.0f * randOneNew()};
}

}  // namespace

void createDizzyStars(Instance* owner, RwFrame* frame, float radius) {
    const RwV3d centre = centreAbove(owner, frame);
    Instance* self = instanceAt(init_particle_inst(centre, dizzyStarsCode, fastsprites_drawcode, kStars));
    if (!self) return;
    record<DizzyStars>(self) = {owner, frame, owner->clip};
    self->radius = radius;
    for (int i = 0; i < kStars; ++i) addStar(self);
}

void dizzyStarsCode(Instance* self) {
    const auto& stars = record<DizzyStars>(self);
    const Instance* owner = stars.owner;
    if (!owner) return del_inst(self);

    const RwV3d centre = centreAbove(owner, stars.frame);
    keepSounding(self->sound3d, kSoundDizzy, centre, 1.0f, 2.0f);
    for (Particle& particle : liveParticles(self)) {
        const Star& star = effectWork<Star>(particle);
        particle.pos = centre + transformVector(particle.pos - self->pos, rotationMatrix(star.axis, star.rate));
    }
    // Moved after the loop, because the loop turns each star's offset from the old centre.
    self->pos = centre;
    if (owner->clip != stars.ownerClip) del_inst(self);
}

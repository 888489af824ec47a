/*
 * Draws a beam as a two-point string and re-aims it from the shooter's bone on each call of
 * laserBeamCode. That call casts a line into the world, writes the hit straight into the drawn end
 * point, shortens it at the hero and throws a spark there. Sparks and glow are separate instances
 * held by reference in the beam's record. The sparks run their own code, while the glow has none
 * and is moved by the beam. Either helper may be absent, and both go when the beam does.
 */
#include "fx/shots/laser_beam.h"

#include <cstdlib>

#include "frame/scene.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/camera.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "world/collision/lines.h"

namespace {

constexpr float kAlwaysInView = 100.0f;  // as a radius
constexpr float kBurnRange = 0.136f;
constexpr int kMaxSparks = 60;
constexpr float kSparkSpeed = 0.02f;
constexpr float kSparkGravity = 0.0004f;
constexpr int kSparkFade = 8;
constexpr float kGlowSize = 0.6f;

struct LaserBeam {
    InstanceRef shooter;
    RwFrame* frame = nullptr;  // the shooter's
    int life = 0;
    InstanceRef sparks;
    InstanceRef glow;
    // The beam ends as soon as the shooter's clip differs from this one.
    int clipAtFire = 0;
    int axis = 0;
    int soundMode = kLaserSilent;
    RwRGBA colour;
};

struct Spark {
    RwV3d velocity;
};

void hum(Instance* self, int soundMode) {
    if (soundMode != 1 && soundMode != kLaserHums) return;
    // A channel is opened only while the instance has none; after that the sound just follows the
    // beam's start.
    if (self->sound3d == kNoChannel) self->sound3d = create3dSound(sounds[kSoundTrackingLaser], 1.0f, 2.0f);
    update3dSound(self->sound3d, self->pos);
}

// Cuts the beam short at the hero, if he is in it.
void burnHero(Instance* self, RwV3d& end) {
    if (!dorrelInst || (dorrelInst->flags & kHeroFlagScaring)) return;
    RwV3d along = end - self->pos;
    // Normalising in place leaves a unit vector and yields the old length, so `reach` is a
    // distance along the beam that can be compared with it.
    const float length = RwV3dNormalize(along);
    const float reach = dot(dorrelInst->pos - self->pos, along);
    const RwV3d nearest = self->pos + along * reach;
    // The nearest point must lie between the two ends. On a beam of length 5, a hero 3 along and
    // 0.1 off the axis is hit, as 0.1 is below 0.136, and the beam then ends at 3.
    if (!(reach >= 0.0f && reach <= length && RwV3dDistance(nearest, dorrelInst->pos) < kBurnRange)) return;
    end = nearest;
    dorrelInst->hitLink = self;
}

// Sparks fly back toward the shooter.
void throwSpark(const LaserBeam& beam, const RwV3d& point, const RwV3d& direction) {
    Particle* spark = beam.sparks ? addSprite(beam.sparks, point, 0.05f, sprites[kSpriteHail], beam.colour) : nullptr;
    if (!spark) return;
    const RwV3d heading = randDirection();
    const RwV3d velocity = heading * (kSparkSpeed * randOneNew());
    // A heading that would carry on into the surface is turned round, which folds all directions
    // into the half facing the shooter.
    effectWork<Spark>(*spark).velocity = dot(velocity, direction) > 0.0f ? -velocity : velocity;
}

// The start has to be stored in `self->pos` first, because both the line test and burnHero measure
// from it.
void cast(Instance* self, const LaserBeam& beam) {
    const RwMatrix bone = boneMatrix(beam.shooter, beam.frame);
    const RwV3d direction = beamDirection(bone, beam.axis);
    self->pos = bone.pos;

    const std::span<Particle> points = liveParticles(self);
    for (Particle& point : points) point.rgba.alpha = toByte(191 + randInt() % 64);
    points.front().pos = self->pos;
    // This is a reference to the drawn point, so the line test and burnHero change the visible
    // beam directly.
    RwV3d& end = points.back().pos;
    // A beam that meets no wall does no harm.
    if (!line_hit(end, self->pos, self->pos + direction * Scene.camera->farPlane)) return;
    burnHero(self, end);
    throwSpark(beam, end, direction);
}

void flickerGlow(Instance* glow, const RwV3d& position) {
    glow->pos = glow->particles[0].pos = position;
    glow->particles[0].size = kGlowSize + 0.3f * randOnePMNew();
}

void switchOff(Instance* self, LaserBeam& beam) {
    // The helpers are instances of their own and would outlive the beam if only `self` were
    // deleted.
    dropInstance(beam.sparks);
    dropInstance(beam.glow);
    del_inst(self);
}

}  // namespace

RwV3d beamDirection(const RwMatrix& bone, int axis) {
    // The sign and the axis are read separately: -2 gives a sign of -1 and the up axis, so the
    // beam leaves along -up.
    const float sign = axis < 0 ? -1.0f : 1.0f;
    switch (std::abs(axis)) {
    case kLaserAlongRight: return bone.right * sign;
    case kLaserAlongUp: return bone.up * sign;
    case kLaserAlongAt: return bone.at * sign;
    default: return {};
    }
}

void fireLaserBeam(Instance* shooter, RwFrame* frame, int life, RwRGBA colour, int axis, int soundMode) {
    const RwV3d start = bonePoint(shooter, frame);
    Instance* self = instanceAt(init_string_particle_inst(start, laserBeamCode, string_particles_drawcode, 2, 2));
    if (!self) return;
    self->radius = kAlwaysInView;
    add_string_particle(self, start, 0.03f, sprites[kSpriteTrail], colour);

    Instance* sparks = instanceAt(init_particle_inst(start, laserBeamFizzleCode, fastsprites_drawcode, kMaxSparks));
    if (sparks) sparks->radius = kAlwaysInView;
    Instance* glow = instanceAt(init_particle_inst(start, nullptr, fastsprites_drawcode, 1));
    if (glow) addSprite(glow, start, kGlowSize, sprites[kSpriteSnow], colour);

    record<LaserBeam>(self) = {shooter, frame, life, sparks, glow, shooter->clip, axis, soundMode, colour};
}

void laserBeamCode(Instance* self) {
    auto& beam = record<LaserBeam>(self);
    // This comes before the cast, which reads the shooter's bone.
    if (!beam.shooter) return switchOff(self, beam);
    hum(self, beam.soundMode);
    cast(self, beam);
    if (beam.glow) flickerGlow(beam.glow, self->pos);
    // The count is tested after the beam has been cast, so even a life of 0 shows it once.
    if (--beam.life < 0 || beam.shooter->clip != beam.clipAtFire) switchOff(self, beam);
}

void laserBeamFizzleCode(Instance* sparks) {
    for (Particle& spark : liveParticles(sparks)) {
        RwV3d& velocity = effectWork<Spark>(spark).velocity;
        spark.pos += velocity;
        velocity.y -= kSparkGravity;
        spark.state |= kParticleChanged;
        if (fadesOut(spark, kSparkFade)) delete_particle(sparks, spark);
    }
}

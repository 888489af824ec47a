/*
 * Throws models out of a point and moves them until they are deleted. createExplosion gives each
 * piece a velocity, a spin and two contrails, and passes over a model that gets no instance.
 * debrisCode then applies gravity, drag and spin at every step, and ends the piece when it is out
 * of view or, on one level, at its third bounce.
 */
#include "fx/bursts/explosion_debris.h"

#include "frame/level_request.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/trails/contrail.h"
#include "script/generic/placement.h"
#include "world/collision/lines.h"

namespace {

constexpr float kFall = 0.0005f;
constexpr float kDrag = 0.98f;
constexpr int kBouncesToBurst = 3;

struct Debris {
    RwV3d spin;
    InstanceRef trailA;
    InstanceRef trailB;
    int hiddenFrames = 0;
    int bounces = 0;
};

// Up to 0.01 more than `least`, in either direction.
float sidewaysSpeed(float least) {
    const float sign = rsgn(randOnePMNew());
    // A `least` of 0.035 gives 0.035 to 0.045 or the same below zero, so no piece goes almost
    // straight up.
    return sign * (0.01f * randOneNew() + least);
}

InstanceRef addTrail(Instance* piece, SpriteId sprite, RwBlendFunction blend, int capacity, float growth, float life) {
    return instanceAt(
        createContrail(piece, sprites[sprite], blend, kOpaqueWhite, capacity, 120, 0.0025f, 0.1f, growth, life));
}

}  // namespace

void createExplosion(const RwV3d& position, std::initializer_list<int> models) {
    for (const int model : models) {
        Instance* piece = instanceAt(scriptEngine_init_inst(position, model, InstanceKind::Model, debrisCode));
        if (!piece) continue;
        piece->flags |= kFlagVisibilityTested;
        piece->vel = {sidewaysSpeed(0.035f), 0.03f * randOneNew() + 0.02f, sidewaysSpeed(0.02f)};

        auto& debris = record<Debris>(piece);
        debris.spin = randVectorPM() * 3.0f;
        debris.trailA = addTrail(piece, kSpriteFireball, RwBlendFunction::One, 16, 1.015f, 16.0f);
        debris.trailB = addTrail(piece, kSpriteFog, RwBlendFunction::InvSrcAlpha, 32, 1.01f, 50.0f);
    }
}

void debrisCode(Instance* self) {
    auto& debris = record<Debris>(self);
    self->pos += self->vel;
    self->vel.y -= kFall;
    // Drag follows gravity and acts on the fall as well, which levels off at about 0.0245 a step,
    // where (0.0245 + 0.0005) * 0.98 gives 0.0245 again.
    self->vel *= kDrag;

    // The bounce moves it a second time, so debris is twice as fast on that level.
    if (level == kRobotKeysLevel && bounce_sphere(self->pos, self->vel, 0.07f, 0.7f) &&
        ++debris.bounces >= kBouncesToBurst) {
        // Only steps in which bounce_sphere reports a hit are counted. The cloud takes the piece's
        // place.
        createExplosionCloud(self->pos, 8, 0.045f);
        return del_inst(self);
    }

    self->angX += debris.spin.x;
    self->angY += debris.spin.y;
    self->angZ += debris.spin.z;
    if (self->kind != InstanceKind::Code) posRotObject(self);
    // The count starts at 0, so the first step out of view takes it to -1 and deletes the piece. A
    // higher start would allow that many hidden steps.
    if (!self->visible && --debris.hiddenFrames < 0) del_inst(self);
}

/*
 * Flies a two-point streak in a straight line until it meets the hero, a wall or the edge of the
 * world's bounding box. Firing adds a little jitter to the velocity and places the muzzle flash, a
 * separate instance held in the record. Each call moves the streak, tests the hero, then the
 * walls, and flickers the flash only if nothing stopped it.
 */
#include "fx/shots/plane_gun.h"

#include "frame/scene.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/bounds.h"
#include "platform/engine/world.h"
#include "world/collision/lines.h"

namespace {

constexpr float kSpeed = 0.8f;
constexpr float kJitter = 0.003f;
// The square of about 0.268, compared with a squared distance to spare a root.
constexpr float kHitRangeSquared = 0.07182401f;
constexpr RwRGBA kYellow{255, 255, 0, 255};

struct Tracer {
    RwV3d velocity;
    InstanceRef flash;
    int flashLife = 2;
};

float flashSize() { return 0.4f + 0.2f * randOnePMNew(); }

// It starts a random part of a step back, so that a burst does not show as evenly spaced streaks.
void addStreak(Instance* self, const RwV3d& direction, float length, float size) {
    add_string_particle(self, self->pos, size, sprites[kSpriteTrail], kYellow);
    const std::span<Particle> streak = liveParticles(self);
    // Both points start at the muzzle; pushing the front one ahead gives the streak its length.
    streak.front().pos += direction * length;
    const float lag = kSpeed * randOneNew();
    for (Particle& point : streak) point.pos -= direction * lag;
    // A transparent rear point makes the tail fade out.
    streak.back().rgba.alpha = 0;
}

Instance* createFlash(const RwV3d& position) {
    Instance* flash = instanceAt(init_particle_inst(position, nullptr, particles_ST_drawcode, 1));
    if (flash) addSprite(flash, position, flashSize(), sprites[kSpriteTwinkle], kYellow);
    return flash;
}

void flickerFlash(Tracer& tracer) {
    if (!tracer.flash) return;
    tracer.flash->particles[0].size = flashSize();
    // With a life of 2 the flash changes size twice and is dropped on the second call.
    if (--tracer.flashLife <= 0) dropInstance(tracer.flash);
}

void endAt(Instance* self, Tracer& tracer, const RwV3d& point) {
    if (self->visible) createExplosionCloud(point, 4, 0.015f);
    // The streak may end while its flash is still alive.
    dropInstance(tracer.flash);
    del_inst(self);
}

bool hitsHero(const RwV3d& point) {
    return dorrelInst && !(dorrelInst->flags & kHeroFlagScaring) &&
           distanceSquared(point, dorrelInst->pos) < kHitRangeSquared;
}

}  // namespace

void firePlaneGun(const RwV3d& position, const RwV3d& direction, float length, float size) {
    Instance* self = instanceAt(init_string_particle_inst(position, planeGunCode, string_particles_drawcode, 2, 2));
    if (!self) return;
    self->radius = 1.0f;
    auto& tracer = record<Tracer>(self);
    tracer.velocity = direction * kSpeed + randVectorPM() * kJitter;
    addStreak(self, direction, length, size);
    tracer.flash = createFlash(position);
}

void planeGunCode(Instance* self) {
    auto& tracer = record<Tracer>(self);
    const RwV3d from = self->pos;
    self->pos += tracer.velocity;
    for (Particle& point : liveParticles(self)) point.pos += tracer.velocity;

    // The hero is tested before the walls, so he is hit even when the same step also ends in one.
    if (const RwV3d middle = (from + self->pos) * 0.5f; hitsHero(middle)) {
        dorrelInst->hitLink = self;
        return endAt(self, tracer, middle);
    }
    RwV3d end;
    // The line covers exactly this call's step, from the old position to the new one.
    if (line_hit(end, from, self->pos) || !RwBBoxContainsPoint(Scene.world->boundingBox, self->pos)) {
        return endAt(self, tracer, end);
    }
    flickerFlash(tracer);
}

/*
 * Keeps the flames that follow a swimming dragon across the lava, and makes a ring of fire where
 * it comes up. layTrailFlame adds a flame, moves the trail to it and restarts a countdown. When
 * that runs out with no new flame, the frame code erupts into eight flames round the last place.
 * The ring grows and then holds its height until breakUpFireTrail lets it die down.
 */
#include "enemies/dragon/fire_trail.h"

#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "worlds/medieval/lava.h"

namespace {

constexpr int kEruptionDelay = 60;
constexpr float kLeastHeight = 0.016f;
constexpr float kSlowing = 0.0004f;

constexpr float kDiagonal = 0.35355f;
constexpr RwV2d kRing[] = {{0.5f, 0.0f},  {kDiagonal, kDiagonal},   {0.0f, 0.5f},  {-kDiagonal, kDiagonal},
                           {-0.5f, 0.0f}, {-kDiagonal, -kDiagonal}, {0.0f, -0.5f}, {kDiagonal, -kDiagonal}};
constexpr int kRingFlames = std::size(kRing);

struct FireTrail {
    int countdown = kEruptionDelay;
    bool isRing = false;
};

struct Flame {
    float size;  // its height, which fire_drawcode looks for here
    float frame;
    float growth;
};

Particle* addFlame(Instance* self, const RwV3d& pos) {
    return addSprite(self, pos, 1.5f, sprites[kSpriteRollingFlame1], kOpaqueWhite);
}

void kindle(Particle& particle) { effectWork<Flame>(particle) = {kLeastHeight, 4.0f * randOneNew(), 0.02f}; }

// At 0.2 a frame, one round from 0 back to 0 takes 25 frames. The random start in kindle keeps
// neighbouring flames out of step.
void animate(Particle& particle) {
    float& frame = effectWork<Flame>(particle).frame;
    frame += 0.2f;
    if (frame >= 4.9f) frame = 0.0f;
    particle.texture = sprites[kSpriteRollingFlame1 + toInt(frame)];
}

// True when one of the flames has gone out.
bool flareAndDie(Instance* self) {
    bool wentOut = false;
    for (Particle& particle : liveParticles(self)) {
        auto& flame = effectWork<Flame>(particle);
        // Growth falls from 0.02 to zero in about 50 frames, when the flame is some 0.5 high. The
        // pull is then doubled, and the flame is gone about 35 frames later.
        flame.growth -= flame.growth > 0.0f ? kSlowing : 2.0f * kSlowing;
        flame.size += flame.growth;
        if (flame.size >= kLeastHeight) continue;
        delete_particle(self, particle);
        wentOut = true;
    }
    return wentOut;
}

void erupt(Instance* self, FireTrail& trail) {
    throwLavaSplats(self->pos, 15);
    for (int i = kRingFlames; i < self->numParticles; ++i) delete_particle(self, self->particles[i]);
    for (int i = self->numParticles; i < kRingFlames; ++i) addFlame(self, self->pos);
    for (int i = 0; i < kRingFlames; ++i) {
        kindle(self->particles[i]);
        self->particles[i].pos = self->pos + RwV3d{kRing[i].x, 0.0f, kRing[i].y};
    }
    trail = {kEruptionDelay, true};
}

void growRing(Instance* self) {
    for (Particle& particle : liveParticles(self)) {
        auto& flame = effectWork<Flame>(particle);
        // A flame whose growth is used up is left at its full height, so the ring stands until
        // isRing is cleared.
        if (flame.growth <= 0.0f) continue;
        flame.growth -= kSlowing;
        flame.size += flame.growth;
    }
}

}  // namespace

Instance* createFireTrail(const RwV3d& pos) {
    Instance* self = instanceAt(init_string_particle_inst(pos, fire_trail_code, fire_drawcode, 200, 0));
    if (self) self->radius = 2.0f;
    return self;
}

void layTrailFlame(Instance* trail, const RwV3d& pos) {
    // Takes the trail's own height, since the dragon swims below the surface of the lava.
    Particle* flame = trail ? addFlame(trail, {pos.x, trail->pos.y, pos.z}) : nullptr;
    if (!flame) return;
    kindle(*flame);
    trail->pos = flame->pos;
    record<FireTrail>(trail).countdown = kEruptionDelay;
}

void breakUpFireTrail(Instance* trail) {
    if (trail) record<FireTrail>(trail).isRing = false;
}

void fire_trail_code(Instance* self) {
    auto& trail = record<FireTrail>(self);
    for (Particle& particle : liveParticles(self)) animate(particle);
    if (trail.isRing) return growRing(self);

    const bool wentOut = flareAndDie(self);
    // A frame on which a flame went out holds the eruption back. The countdown stays below 1, so
    // the eruption comes on the next frame that loses none.
    if (trail.countdown-- < 1 && !wentOut) erupt(self, trail);
}

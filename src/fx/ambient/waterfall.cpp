/*
 * Moves the particles of three pools through one shared loop, forEachGrowing, which skips pools
 * that need no motion, grows each particle and hands it to the pool's own move function. Each move
 * function also recycles: a drop or droplet restarts once it is below the pool's position, a puff
 * of steam once its alpha is zero.
 */
#include "fx/ambient/waterfall.h"

#include "fx/effect_steps.h"

namespace {

constexpr float kRange = 4.5f;
constexpr float kHalfWidth = 0.6f;
constexpr float kNewSize = 0.1f;
constexpr float kFullSize = 0.4f;

void forEachGrowing(Instance* pool, void (*move)(Particle& particle, const RwV3d& source)) {
    if (!pool->visible || pool->camDist > kRange) return;
    for (Particle& particle : liveParticles(pool)) {
        particle.state |= kParticleChanged;
        // Growth comes before the move, so a recycled particle shows at kNewSize for one step.
        // From 0.1 it takes 30 steps to reach 0.4.
        particle.size = std::fmin(particle.size + 0.01f, kFullSize);
        move(particle, pool->pos);
    }
}

float acrossTheFall() { return kHalfWidth * randOnePMNew(); }

void fall(Particle& particle, const RwV3d& source) {
    float& alpha = effectWork<WaterfallDrop>(particle).alpha;
    particle.pos.y -= 0.008f;
    // Gains 0.1 to 1.1 a step, too little for a byte to follow, so the float carries the fraction.
    alpha = std::fmin(alpha + (0.1f + randOneNew()), 128.0f);
    particle.rgba.alpha = toByte(alpha);
    if (particle.pos.y >= source.y) return;
    particle.pos = source + RwV3d{acrossTheFall(), 0.8f * randOneNew(), 0.0f};
    alpha = 16.0f;
    particle.size = kNewSize;
    particle.angle = 360.0f * randOneNew();
}

void steam(Particle& particle, const RwV3d& source) {
    auto& puff = effectWork<WaterfallSteam>(particle);
    puff.alpha = std::fmax(puff.alpha - 0.5f * randOneNew(), 0.0f);
    // Drift is scaled by alpha, so a puff slows down as it thins out.
    particle.pos += puff.drift * puff.alpha;
    particle.rgba.alpha = toByte(puff.alpha);
    if (particle.rgba.alpha != 0) return;
    particle.pos = source + RwV3d{acrossTheFall(), 0.0f, 0.2f * randOneNew()};
    puff.alpha = 32.0f;
    particle.size = kNewSize;
}

void splash(Particle& particle, const RwV3d& source) {
    RwV3d& velocity = effectWork<WaterfallSplash>(particle).velocity;
    particle.pos += velocity;
    velocity.y -= 0.0002f;
    // The result is not needed, since height alone decides when a droplet is recycled.
    fadesOut(particle, 3);
    if (particle.pos.y >= source.y) return;
    particle.pos = source + RwV3d{acrossTheFall(), 0.02f * randOneNew(), 0.1f * randOneNew()};
    velocity = {0.003f * randOnePMNew(), 0.006f * randOneNew(), 0.006f * randOneNew()};
    particle.rgba.alpha = 128;
    particle.size = kNewSize;
}

}  // namespace

void waterfallFallCode(Instance* pool) { forEachGrowing(pool, fall); }
void waterfallSteamCode(Instance* pool) { forEachGrowing(pool, steam); }
void waterfallSplashCode(Instance* pool) { forEachGrowing(pool, splash); }

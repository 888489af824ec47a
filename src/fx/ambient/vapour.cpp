/*
 * Builds three particle pools at one position and gives each particle the starting state that its
 * step function expects. The placed object itself becomes the splash pool, and without that
 * nothing else is made. Steam and falling water take their position from it, and either may be
 * missing without affecting the other.
 */
#include "fx/ambient/vapour.h"

#include "frame/random.h"
#include "fx/ambient/waterfall.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kDroplets = 100;
constexpr int kSteamPuffs = 100;
constexpr int kFallingDrops = 200;

float acrossTheFall() { return 0.6f * randOnePMNew(); }

Instance* dress(int slot) {
    Instance* pool = instanceAt(slot);
    if (!pool) return nullptr;
    pool->radius = 1.0f;
    pool->layer = kLayerFront;
    return pool;
}

Particle& add(Instance* pool, const RwV3d& offset, float size, SpriteId sprite, std::uint8_t alpha) {
    // The index is used unchecked, so a caller may add no more particles than the pool was made
    // for, as the loops below do.
    return pool->particles[add_particle(pool, pool->pos + offset, size, 0.0f, sprites[sprite], {255, 255, 255, alpha})];
}

}  // namespace

void instSetup_vapor(int slot) {
    Instance* splash = dress(instSetup_particle_inst(slot, waterfallSplashCode, particles_ST_drawcode, kDroplets));
    if (!splash) return;
    for (int i = 0; i < kDroplets; ++i) {
        Particle& droplet = add(splash, {acrossTheFall(), 0.0f, 0.0f}, 0.4f, kSpriteSplash, 128);
        effectWork<WaterfallSplash>(droplet) = {
            {0.003f * randOnePMNew(), 0.006f * randOneNew(), 0.006f * randOneNew()}};
    }

    Instance* steam = dress(init_particle_inst(splash->pos, waterfallSteamCode, particles_ST_drawcode, kSteamPuffs));
    for (int i = 0; steam && i < kSteamPuffs; ++i) {
        Particle& puff = add(steam, {acrossTheFall(), 0.0f, 0.2f * randOneNew()}, 0.4f, kSpriteGlow, 32);
        // The float must start equal to the byte alpha passed to add, because the steam step
        // lowers the float and overwrites the byte from it.
        effectWork<WaterfallSteam>(puff) = {32.0f, {0.0001f * randOnePMNew(), 0.00005f, 0.0002f * randOneNew()}};
    }

    Instance* fall = dress(init_particle_inst(splash->pos, waterfallFallCode, particles_ST_drawcode, kFallingDrops));
    for (int i = 0; fall && i < kFallingDrops; ++i) {
        Particle& drop = add(fall, {acrossTheFall(), 0.4f * randOneNew(), 0.0f}, 0.1f, kSpriteSplash, 16);
        effectWork<WaterfallDrop>(drop) = {16.0f};
    }
}

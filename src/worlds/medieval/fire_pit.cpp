/*
 * Keeps a fire alive by passing particles between two pools, the flames in the pit itself and the
 * smoke in a second instance. The smoke has no code of its own, so `firePitCode` updates both. A
 * flame fades in, reddens, gives off one puff and dies; when the puff has faded it lights a flame
 * in its place. The hero is burnt by a separate distance test, not by the particles.
 */
#include "worlds/medieval/fire_pit.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "fx/draw/sprites.h"
#include "hero/hero.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr float kDrift = 0.001f;
constexpr int kSmokeAlpha = 192;

struct FirePit {
    float radius = 0.0f;
    InstanceRef smoke;
};

// Flames go through all three phases; a puff of smoke stays in `Burning` until it is spent.
enum class Phase { FadingIn, Burning, Smoked };

struct Wisp {
    RwV3d velocity;
    float spinRate;  // of smoke
    Phase phase;
};

void addFlame(Instance* self, float radius, float angle) {
    const float x = radius * randOnePMNew();
    // The range of z shrinks as x nears the rim, which keeps the flame inside the circle. With a
    // radius of 1 and an x of 0.6, z lies within 0.8 of the centre.
    const float z = std::sqrt(square(radius) - square(x)) * randOnePMNew();
    const int index =
        add_particle(self, self->pos + RwV3d{x, 0.0f, z}, 0.2f, angle, sprites[kSpriteFlame2], {255, 255, 255, 0});
    if (Particle* flame = particleAt(self, index)) {
        effectWork<Wisp>(*flame) = {
            {kDrift * randOnePMNew(), 0.01f * randOneNew(), kDrift * randOnePMNew()}, 0.0f, Phase::FadingIn};
    }
}

void addSmoke(Instance* pool, const Particle& flame) {
    const int index =
        add_particle(pool, flame.pos, 2.0f * flame.size, flame.angle, sprites[kSpriteFlameSmoke], {127, 127, 127, 0});
    if (Particle* puff = particleAt(pool, index)) {
        // Smoke keeps the sideways drift of its flame but climbs twice as fast.
        const RwV3d velocity = scaled(effectWork<Wisp>(flame).velocity, {1.0f, 2.0f, 1.0f});
        effectWork<Wisp>(*puff) = {velocity, 4.0f * randOnePMNew(), Phase::FadingIn};
    }
}

void drift(Particle& particle, Wisp& wisp) {
    particle.pos += wisp.velocity;
    // About one frame in ten goes on to pick a new sideways drift; the climb never changes.
    if (randOneNew() <= 0.9f) return;
    wisp.velocity.x = kDrift * randOnePMNew();
    wisp.velocity.z = kDrift * randOnePMNew();
}

// Takes the alpha as an int, so that a step beyond the limit is seen before it is cut to a byte. A
// flame gains 32 per frame from 0, so its eighth call gets 256, caps it at 255 and moves on to
// `Burning`.
void fadeIn(Particle& particle, Wisp& wisp, int alpha, int full) {
    if (alpha > full) {
        alpha = full;
        wisp.phase = Phase::Burning;
    }
    particle.rgba.alpha = toByte(alpha);
}

int alphaPlus(const Particle& particle, float change) {
    return toInt(static_cast<float>(particle.rgba.alpha) + change);
}

void updateFlame(Instance* self, const FirePit& pit, Particle& flame) {
    auto& wisp = effectWork<Wisp>(flame);
    flame.state |= kParticleChanged;
    if (wisp.phase == Phase::FadingIn) return fadeIn(flame, wisp, flame.rgba.alpha + 32, 255);

    drift(flame, wisp);
    // Only green and blue fall, so a white flame turns red within 32 frames.
    flame.rgba.green = toByte(clampTo(flame.rgba.green - 8, 0, 255));
    flame.rgba.blue = toByte(clampTo(flame.rgba.blue - 8, 0, 255));
    const int alpha = alphaPlus(flame, -16.0f * randOneNew());
    flame.size *= 0.96f;
    if (wisp.phase == Phase::Burning && pit.smoke && alpha > 127) {
        addSmoke(pit.smoke, flame);
        // Moving on from `Burning` limits each flame to one puff.
        wisp.phase = Phase::Smoked;
    }
    // Tested before the cast, since a byte cannot hold a negative alpha.
    if (alpha < 0) return delete_particle(self, flame);
    flame.rgba.alpha = toByte(alpha);
}

void updateSmoke(Instance* self, const FirePit& pit, Particle& puff) {
    auto& wisp = effectWork<Wisp>(puff);
    drift(puff, wisp);
    puff.angle += wisp.spinRate;
    if (wisp.phase == Phase::FadingIn) return fadeIn(puff, wisp, alphaPlus(puff, 16.0f * randOneNew()), kSmokeAlpha);

    const int alpha = alphaPlus(puff, -32.0f * randOneNew());
    if (alpha >= 0) {
        puff.rgba.alpha = toByte(alpha);
    } else {
        // The new flame takes over the angle of the puff, so it is added before the puff is
        // deleted.
        addFlame(self, pit.radius, puff.angle);
        delete_particle(pit.smoke, puff);
    }
}

void burnHero(Instance* self, const FirePit& pit) {
    if (!dorrelInst || (dorrelInst->flags & kHeroFlagScaring)) return;
    // The burning zone is a sphere as wide as the pit, with its centre raised by half the radius.
    const RwV3d heart = self->pos + kAxisY * (0.5f * pit.radius);
    if (RwV3dDistance(dorrelInst->pos, heart) < pit.radius) dorrelInst->hitLink = self;
}

}  // namespace

void instSetup_firePit(int slot, int count, float radius) {
    Instance* self = instanceAt(instSetup_particle_inst(slot, firePitCode, fastsprites_drawcode, count));
    if (!self) return;
    for (int n = 0; n < count; ++n) addFlame(self, radius, 0.0f);

    Instance* smoke = instanceAt(init_particle_inst(self->pos, nullptr, particles_ST_drawcode, count));
    if (smoke) {
        // Lets the smoke cover what is behind it instead of brightening it.
        smoke->destBlend = RwBlendFunction::InvSrcAlpha;
        smoke->radius = 1.0f;
    }
    record<FirePit>(self) = {radius, smoke};
    self->radius = 1.0f;
    self->sound3d = kNoChannel;
}

void firePitCode(Instance* self) {
    const auto& pit = record<FirePit>(self);
    // Stands before the visibility test, so the fire can be heard while it is out of sight. The
    // particles and the burning stop meanwhile.
    makeSound(self, kSoundFire, 3.0f, 2.0f, 0.8f);
    if (!self->visible) return;
    for (Particle& flame : liveParticles(self)) updateFlame(self, pit, flame);
    if (pit.smoke) {
        for (Particle& puff : liveParticles(pit.smoke)) updateSmoke(self, pit, puff);
    }
    burnHero(self, pit);
}

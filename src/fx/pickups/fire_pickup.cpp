// Fire shots: a jar of flames.
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/jar.h"
#include "hero/stats.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kFlames = 60;
constexpr float kEmberRadius = 0.018f;

// A flame goes back and forth between the two: FadingIn until its alpha passes 255, Burning until
// it falls below 0.
enum class FlamePhase { FadingIn = 0, Burning = 2 };

// The offset is measured from the pool's position, so the flames travel with the jar when
// animateFlames moves the pool.
struct Flame {
    RwV3d offset;
    FlamePhase phase;
};

void lightFlames(Instance* pool) {
    pool->radius = 0.1f;
    // This is 1.5 times kEmberRadius, the same drop that animateFlames applies, so the offsets
    // taken below fit its centre.
    pool->pos.y -= 0.027f;
    for (int i = 0; i < kFlames; ++i) {
        const RwV3d start = pool->pos + randDirection() * kEmberRadius;
        add_particle(pool, start, 0.04f, 0.0f, sprites[kSpriteOrangeFlame], {255, 255, 255, 32});

        // Each starts part of the way through its life, and as high as it would have risen.
        Particle& particle = pool->particles[i];
        // Slot i is the particle just added only because the pool is new and has room for kFlames.
        particle.rgba.alpha = toByte(randInt());
        // At alpha 55 the first term is 0.016, and at 255 it is 0.
        particle.pos.y += 0.00008f * static_cast<float>(255 - particle.rgba.alpha) + 0.008f * randOneNew();
        effectWork<Flame>(particle) = {particle.pos - pool->pos, FlamePhase::Burning};
    }
}

void flicker(Particle& particle, float drift) {
    particle.pos.x += drift * randOnePMNew();
    particle.pos.z += drift * randOnePMNew();
}

void kindle(Particle& particle, FlamePace pace) {
    particle.pos.y += pace.drift * randOneNew();
    flicker(particle, pace.drift);
    const int alpha = toInt(particle.rgba.alpha + pace.scale * 32.0f);
    // Tested before the clamp, which would hide the overshoot. From 0 at scale 1, the seventh call
    // gives 224 and the eighth 256, which is stored as 255 and starts the burning.
    if (alpha > 255) effectWork<Flame>(particle).phase = FlamePhase::Burning;
    particle.rgba.alpha = toByte(clampTo(alpha, 0, 255));
}

// False once it has burnt out.
bool burn(Particle& particle, FlamePace pace) {
    // The rise quickens as the flame fades: at scale 1 its steady part is 0 at alpha 255 and
    // 0.0016 at 55.
    particle.pos.y += pace.scale * (0.000008f * static_cast<float>(255 - particle.rgba.alpha) + 0.0008f * randOneNew());
    flicker(particle, pace.drift);
    const int alpha = toInt(particle.rgba.alpha - pace.scale * (8.0f * randOneNew() + 1.0f));
    particle.rgba.alpha = toByte(clampTo(alpha, 0, 255));
    // Uses the value before the clamp, so a flame that lands on exactly 0 still counts as burning.
    return alpha >= 0;
}

void animate(Instance* jar, Pickup& pickup) {
    if (Instance* flames = pickup.companionInst) animateFlames(flames, jar->pos, pickup.effectRadius, kJarFlames);
}

void give() {
    addAmmo(dorrelStats.fireAmmo);
    dorrelStats.selectedShot = kSelectFire;
}

}  // namespace

void animateFlames(Instance* flames, const RwV3d& jarPos, float effectRadius, FlamePace pace) {
    const RwV3d centre = flames->pos = jarPos - kAxisY * (1.5f * effectRadius);
    for (Particle& particle : liveParticles(flames)) {
        auto& flame = effectWork<Flame>(particle);
        particle.pos = centre + flame.offset;
        if (flame.phase == FlamePhase::FadingIn) {
            kindle(particle, pace);
        } else if (!burn(particle, pace)) {
            // burn has left the alpha at 0, so the jump to a new place on the sphere is not seen.
            particle.pos = centre + randDirection() * effectRadius;
            flame.phase = FlamePhase::FadingIn;
        }
        // Writes the movement back; otherwise the next call would rebuild the position from the
        // old offset and the flame would not get anywhere.
        flame.offset = particle.pos - centre;
    }
}

int createFirePickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, firePickupCode, kEmberRadius, respawnSeconds, carrier);
    if (!jar) return index;
    // setUpJar has turned a negative time into 0, with which collect would delete the jar. For
    // fire, a negative value makes collect hide it until the stock is empty.
    jar->work[kRespawnFrames] = respawnSeconds * kFramesPerSecond;  // a negative time counts too

    Instance* flames = instanceAt(init_particle_inst(jar->pos, nullptr, fastsprites_drawcode, kFlames));
    record<Pickup>(jar).companionInst = flames;
    if (flames) lightFlames(flames);
    return index;
}

void firePickupCode(Instance* self) { runJar(self, {kPickupFire, animate, showContentSprites, give}); }

// A power point: no jar, only a glow with sparks that leap from its surface and fall back.
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/jar.h"
#include "hero/stats.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kSparks = 100;
constexpr float kShellRadius = 0.04f;
constexpr float kReach = 0.1008f;

// Kept in each particle's effect work. The offset is relative to the pickup, so the sparks travel
// with a pickup that is carried.
struct Spark {
    RwV3d offset;
    RwV3d velocity;
};

Spark leapingSpark(float radius, float speed) {
    const RwV3d offset = randDirection() * radius;
    return {offset, offset * speed};
}

void moveSparks(Instance* self, float radius) {
    for (int i = 0; i < self->numParticles; ++i) {
        Particle& particle = self->particles[i];
        auto& spark = effectWork<Spark>(particle);
        particle.pos = self->pos + spark.offset + spark.velocity;
        // Compares squares, so the limit is about 0.975 of the radius. A spark falling below it
        // starts again from a new random point, which lies on the full radius and so outside the
        // limit.
        if (distanceSquared(particle.pos, self->pos) <= 0.95f * square(radius)) {
            // Odd sparks start a little faster than even ones and so leap higher.
            spark = leapingSpark(radius, i % 2 == 1 ? 0.045f : 0.04f);
            particle.pos = self->pos + spark.offset;
        } else {
            // The pull grows with the distance, like a spring. A spark launched at 0.04 gets to
            // about 1.6 radii from the centre before it falls back.
            spark.velocity += (self->pos - particle.pos) * 0.001f;
            spark.offset = particle.pos - self->pos;
        }
    }
}

// Sparks and glow are separate instances, so both have to be switched. The sparks vanish by losing
// their draw code.
void show(Instance* self, Pickup& pickup, bool shown) {
    self->drawCode = shown ? fastsprites_drawcode : nullptr;
    showContentSprites(pickup, shown);
}

}  // namespace

int createPowerPickup(int index, int respawnSeconds, Instance* carrier) {
    if (instSetup_particle_inst(index, powerPickupCode, fastsprites_drawcode, kSparks) == kNoSlot) return index;
    Instance* self = &inst[index];
    self->destroyCode = pickupDestroyCode;
    self->work[kRespawnFrames] = respawnSeconds > 0 ? respawnSeconds * kFramesPerSecond : 0;
    for (int i = 0; i < kSparks; ++i) {
        const Spark spark = leapingSpark(kShellRadius, 0.04f);
        add_particle(self, self->pos + spark.offset, 0.05f, 0.0f, sprites[kSpriteOrangeFlame], {127, 255, 255, 64});
        effectWork<Spark>(self->particles[i]) = spark;
    }

    Instance* glow = instanceAt(init_particle_inst(self->pos, nullptr, fastsprites_drawcode, 1));
    add_particle(glow, self->pos, 0.2f, 0.0f, sprites[kSpriteCorona], {127, 255, 255, 255});
    // Replaces the whole record, which also leaves hideTimer at 0, so the pickup starts out
    // visible. The radius stored here is the one moveSparks gets every frame.
    record<Pickup>(self) = {.effectRadius = kShellRadius, .companionInst = glow, .carrierInst = carrier};
    return index;
}

bool animatePowerPickup(Instance* self) {
    auto& pickup = record<Pickup>(self);
    if (pickup.hideTimer > 0) {
        // Even the frame in which it reappears reports false, so it cannot be collected until the
        // next one.
        if (countDownToReturn(self, pickup)) show(self, pickup, true);
        return false;
    }
    const bool carried = followCarrier(self, pickup);
    if (Instance* glow = pickup.companionInst) glow->particles[0].pos = glow->pos = self->pos;
    // A carried pickup moves its sparks even when unwatched; otherwise they would stay behind at
    // the positions of an earlier frame.
    if (carried || isWatched(self)) moveSparks(self, pickup.effectRadius);
    return true;
}

void powerPickupCode(Instance* self) {
    // The order matters: removal comes first so that nothing else runs on a deleted pickup, and a
    // hidden one stops at the second test, before the hero's distance counts.
    if (removeIfTooEasy(self) || !animatePowerPickup(self) || !heroIsWithin(self, kReach)) return;
    // At full power the pickup is still used up, with its splash and announcement, but adds
    // nothing.
    if (dorrelStats.power < MAX_POWER) ++dorrelStats.power;
    splashPickup(self);
    announcePickup(self, kPickupPower);

    if (self->work[kRespawnFrames] <= 0) return del_inst(self);
    auto& pickup = record<Pickup>(self);
    pickup.hideTimer = self->work[kRespawnFrames];
    show(self, pickup, false);
}

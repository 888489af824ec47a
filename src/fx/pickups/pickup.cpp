/*
 * Creates a pickup of any type at a position and runs the plain sprite used for numbers outside
 * PickupType. initPickup makes the instance that the type needs, passes its slot to that kind's
 * create function, and marks the result for visibility testing if it is alive. For a sprite,
 * pickupCode then waits out hideTimer, follows the carrier and tests the hero's distance. The
 * destroy functions drop the separate instances that a pickup's record holds as its content.
 */
#include "fx/pickups/pickup.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/jar.h"
#include "hero/hero.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr float kSpriteSize = 0.13f;
constexpr std::uint8_t kSpriteAlpha = 200;

int createSpritePickup(const RwV3d& position, int sprite, int respawnSeconds, Instance* carrier) {
    Instance* self = instanceAt(init_particle_inst(position, pickupCode, particles_ST_drawcode, 1));
    if (!self) return kNoSlot;
    // Zero and negative times both become 0, which makes pickupCode delete the sprite when it is
    // collected.
    self->work[kRespawnFrames] = respawnSeconds > 0 ? respawnSeconds * kFramesPerSecond : 0;
    record<Pickup>(self).carrierInst = carrier;
    add_particle(self, self->pos, kSpriteSize, 0.0f, spriteAt(sprite), {128, 128, 128, kSpriteAlpha});
    self->radius = kSpriteSize;
    return self->index;
}

int createPickup(const RwV3d& position, int type, int respawnSeconds, Instance* carrier) {
    // A lambda, so that a jar is made only in the cases that call it; power pickups and plain
    // sprites take none.
    const auto jar = [&] { return init_inst(position, JAR, InstanceKind::Model, nullptr); };
    switch (type) {
    case kPickupFire: return createFirePickup(jar(), respawnSeconds, carrier);
    case kPickupIce: return createIcePickup(jar(), respawnSeconds, carrier);
    case kPickupDoubleShot: return createDoubleShotPickup(jar(), respawnSeconds, carrier);
    case kPickupHoming: return createHomingPickup(jar(), respawnSeconds, carrier);
    case kPickupLife: return createLifePickup(jar(), respawnSeconds, carrier);
    case kPickupSpeed: return createSpeedPickup(jar(), respawnSeconds, carrier);
    case kPickupBounceShot: return createBounceShotPickup(jar(), respawnSeconds, carrier);
    case kPickupPower:
        return createPowerPickup(init_inst(position, kUntyped, InstanceKind::Particles, nullptr), respawnSeconds,
                                 carrier);
    default: return createSpritePickup(position, type, respawnSeconds, carrier);
    }
}

}  // namespace

int initPickup(const RwV3d& position, int type, int respawnSeconds, Instance* carrier) {
    Instance* self = instanceAt(createPickup(position, type, respawnSeconds, carrier));
    // The create functions can return an index even when their set-up failed, so the instance is
    // looked up and tested before its flags are touched.
    if (!isAlive(self)) return kNoSlot;
    self->flags |= kFlagVisibilityTested;
    return self->index;
}

void pickupCode(Instance* self) {
    auto& pickup = record<Pickup>(self);
    // The frame that brings the timer to 0 still returns here, so the sprite can be collected
    // again from the next frame at the earliest.
    if (pickup.hideTimer != 0) {
        --pickup.hideTimer;
        return;
    }

    Particle& sprite = self->particles[0];
    if (self->visible) {
        followCarrier(self, pickup);
        sprite.pos = self->pos;
        // After a respawn the alpha climbs from 0 to 200 in 100 visible frames. Collection does
        // not wait for that: a sprite still fading in can be taken.
        if (sprite.rgba.alpha < kSpriteAlpha) sprite.rgba.alpha += 2;
    }

    if (self->camDist > 0.7f || !dorrelInst || !(RwV3dDistance(dorrelInst->pos, self->pos) < 0.128f)) return;
    splashPickup(self);
    if (self->work[kRespawnFrames] == 0) return del_inst(self);
    // Zero alpha hides the sprite during the wait and is also where the fade-in above begins.
    sprite.rgba.alpha = 0;
    pickup.hideTimer = self->work[kRespawnFrames];
}

void pickupDestroyCode(Instance* self) { dropInstance(record<Pickup>(self).companionInst); }

// An ice pickup holds a second content instance, the snow, which the common destroy function does
// not know about.
void icePickupDestroy(Instance* self) {
    pickupDestroyCode(self);
    dropInstance(record<Pickup>(self).snowInst);
}

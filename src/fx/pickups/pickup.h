// What the hero collects by flying through it: jars of ammunition, health and comet energy, and the power sparks.
#pragma once

#include "script/instance.h"

// Any other number makes a pickup that shows that sprite and gives nothing.
enum PickupType : int {
    kPickupFire = 30,
    kPickupIce = 31,
    kPickupDoubleShot = 32,
    kPickupHoming = 33,
    kPickupLife = 34,
    kPickupSpeed = 35,
    kPickupPower = 36,
    kPickupBounceShot = 37,
};

// As a fire pickup's respawn time: it comes back whenever the hero has no fire shots left.
inline constexpr int kRespawnWhenOutOfFire = -1;

// How long a collected pickup stays away is `work[kRespawnFrames]`; with 0 it is deleted.
struct Pickup {
    float effectRadius = 0.0f;  // how far the content moves
    InstanceRef companionInst;  // the content; the power pickup's glow
    InstanceRef carrierInst;    // whose position it copies
    int hideTimer = 0;          // frames until it is back
    InstanceRef snowInst;       // of the ice pickup
};

// The ammunition that one pickup gives and the most that pickups fill up to, set for each level by difficulty.
inline int PICK_GRAB = 0;
inline int PICK_MAX = 0;

// Drops a pickup, which follows `carrier` for as long as that lives. Returns its slot, or kNoSlot.
int initPickup(const RwV3d& position, int type, int respawnSeconds, Instance* carrier);

// Each turns an existing jar, or for power a pool's instance, into that pickup and returns `index`.
int createFirePickup(int index, int respawnSeconds, Instance* carrier);
int createIcePickup(int index, int respawnSeconds, Instance* carrier);
int createDoubleShotPickup(int index, int respawnSeconds, Instance* carrier);
int createHomingPickup(int index, int respawnSeconds, Instance* carrier);
int createLifePickup(int index, int respawnSeconds, Instance* carrier);
int createSpeedPickup(int index, int respawnSeconds, Instance* carrier);
int createPowerPickup(int index, int respawnSeconds, Instance* carrier);
int createBounceShotPickup(int index, int respawnSeconds, Instance* carrier);

void pickupCode(Instance* self);
void firePickupCode(Instance* self);
void icePickupCode(Instance* self);
void doubleShotPickupCode(Instance* self);
void homingPickupCode(Instance* self);
void lifePickupCode(Instance* self);
void speedPickupCode(Instance* self);
void powerPickupCode(Instance* self);
void bounceShotPickupCode(Instance* self);

void pickupDestroyCode(Instance* self);
void icePickupDestroy(Instance* self);

// All of a power pickup's frame except its collection: counts down while it is hidden, else follows its carrier,
// keeps its glow on itself and, in view, moves its sparks. False while it is hidden. The upgrade screen's icon is
// such a pickup.
bool animatePowerPickup(Instance* self);

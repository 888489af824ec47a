// The hero's projectile, and the search for what he is aiming at.
#pragma once

#include <cstdint>

#include "script/instance.h"

// A shot word is one of these types, with or without the two bits.
enum ShotType : std::uint32_t {
    kShotNormal = 1,
    kShotCharged = 2,
    kShotBlue = 3,
    kShotFire = 30,
    kShotIce = 31,
};
inline constexpr std::uint32_t kShotHomingBit = 0x40000000;
inline constexpr std::uint32_t kShotBounceBit = 0x20000000;

enum class BurstState { Flying = 0, Bursting = 1, Flash = 456 };

// A blast does no damage itself: a victim finds it with hitByDorrelWeapons, and it bursts once it has a hit link.
struct SpiritBlast {
    RwV3d centre;  // where it will be in the next frame
    float sparkSpeed = 0.0f;
    RwV3d velocity;
    BurstState burstState = BurstState::Flying;
    int flightFrames = 0;
    RwFrame* handFrame = nullptr;  // the shooter's
    bool released = false;
    InstanceRef shooter;
    InstanceRef ribbon;
    std::uint32_t shotType = 0;  // the whole shot word
    InstanceRef homingTarget;
    int bouncesLeft = 0;
    InstanceRef model;
    int bulletSlot = -1;  // in plyrBullet

    ShotType type() const { return static_cast<ShotType>(shotType & 0xFF); }
};

// The last shot, for enemies that react to one. The hero clears the flag at the start of each of his frames.
inline bool gShotFired = false;
inline RwV3d gShootFrom;
inline RwV3d gShootAt;

// Without a hand it leaves from the shooter's position. Nothing is fired while plyrBullet is full.
void create_spirit_blast_inst(Instance* shooter, RwFrame* handFrame, std::uint32_t shotWord);
void spiritBlastCode(Instance* self);
void spiritBlastDestroyCode(Instance* self);

// The homing target in clear view that is nearest to the middle of the cone; null when there is none.
Instance* getTarget(Instance* shooter, const RwV3d& direction, float coneDegrees, float maxDistance);

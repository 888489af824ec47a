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

struct SpiritBlast {
    RwV3d velocity;
    std::uint32_t shotType = 0;  // the whole shot word
    BurstState burstState = BurstState::Flying;

    ShotType type() const { return static_cast<ShotType>(shotType & 0xFF); }
};

// The last shot, for enemies that react to one. The hero clears the flag at the start of each of his frames.
inline bool gShotFired = false;
inline RwV3d gShootFrom;
inline RwV3d gShootAt;

void create_spirit_blast_inst(Instance* shooter, RwFrame* handFrame, std::uint32_t shotWord);
void spiritBlastCode(Instance* blast);

// The homing target in clear view that is nearest to the middle of the cone; null when there is none.
Instance* getTarget(Instance* shooter, const RwV3d& direction, float coneDegrees, float maxDistance);

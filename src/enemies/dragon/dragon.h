// The four dragons of the lava lake. Each surfaces, breathes, and can be hurt only then, in the head, and only by the
// one kind of shot.
#pragma once

#include <cstdint>
#include <vector>

#include "script/generic/bone_space.h"
#include "script/types/setup_phase.h"

enum class DragonState { Starting, Swimming, Rising, Breathing, Deciding, Sinking, Dying };

enum class BreathKind { Ice = 1, Bolt = 2, Fire = 3, Poison = 4 };

enum DragonClip : int {
    kDragonClipIdle,
    kDragonClipHit,
    kDragonClipBreathe,
    kDragonClipDie,
    kDragonClipDown,
    kDragonClipUp,
    kDragonClipRoar,
};

// A dragon's own bits of Instance::flags.
inline constexpr std::uint32_t kDragonFlagBreathing = kFlagTrigger;  // its flame, bolt or gas lasts while this is set
inline constexpr std::uint32_t kDragonFlagHeldStill = 0x2;           // it does not turn while it breathes gas

inline constexpr int kDragonNeckBone = 8;
inline constexpr int kDragonHeadBone = 11;
inline constexpr int kDragonMouthBone = 12;

inline constexpr int kNoSpawnPoint = -1;

// Its `vel` is its swim, and its `tint` the colour with which a hit makes it flash.
struct Dragon {
    float neckPitch = 0.0f;  // degrees toward the hero
    float turnRate = 0.0f;
    RwFrame* mouthFrame = nullptr;
    int hitPoints = 0;
    InstanceRef lava;
    int stateTimer = 0;
    DragonState state = DragonState::Starting;
    int hurtValue = 0;  // the one damage that counts
    BreathKind breathKind = BreathKind::Ice;
    std::vector<int> spawnList;  // waypoints
    int spawnIndex = kNoSpawnPoint;

    // Since it surfaced.
    int hitsTaken = 0;
    int breathsDone = 0;
    bool roarDue = true;

    int flashTimer = 0;
    InstanceRef fireTrail;
    InstanceRef buildEffect;
    InstanceRef headPoint;  // what homing shots and the power bar follow
};

inline RwV3d mouthPoint(Instance* dragon) { return bonePoint(dragon, record<Dragon>(dragon).mouthFrame); }

bool scriptExe_setupAs_greenDragon(SetupPhase phase, int index);
bool scriptExe_setupAs_blueDragon(SetupPhase phase, int index);
bool scriptExe_setupAs_redDragon(SetupPhase phase, int index);
bool scriptExe_setupAs_whiteDragon(SetupPhase phase, int index);

void dffSetup_dragon(int catalogueIndex);
void instSetup_dragon(int slot);
void del_dragon(Instance* self);

void dragonCode(Instance* self);

// A quick rogue who walks a path or wanders, throws poison bolts, side-steps shots that are locked on to him, and comes
// back some time after his death. On their own level, the thieves have made off with the king's keys.
#pragma once

#include "enemies/common/strider.h"
#include "script/instance.h"

inline float thiefAttackRange = 3.0f;
inline float thiefVisionRange = 6.0f;

enum class ThiefState {
    Walking,
    Pursuing,
    Shooting,
    SideStepping,
    Appearing,
    Choosing,  // where to walk next
    Looking,
    KnockedBack,
    Dying,
    Fading,
    Gone,
};

// He also has a Dodger (with his destination, state timer and saved clip), a Patrol and a BoltHand.
struct Thief {
    static constexpr int kHitPoints = 8;
    static constexpr float kHomeless = -1.0f;

    ThiefState state = ThiefState::Appearing;
    ThiefState prevState = ThiefState::Walking;  // to go back to after a knock-back
    float speed = 0.0f;
    int hitPoints = kHitPoints;
    Knock knock;

    // Where he wanders if he has no path: round the world's origin, unless a house takes him in.
    RwV3d wanderCentre;
    float wanderRadius = kHomeless;
    bool houseDestroyed = false;

    RwV3d spawnPos;
    float spawnYaw = 0.0f;
    RwV3d returnOffset;      // where he walks first, from there
    bool goingHome = false;  // on that walk he heeds neither the hero nor walls
    int hideCount = 0;       // frames until he is back

    int dodgeCooldown = 0;
    int tauntTimer = 0;
    bool landedHard = false;
    InstanceRef puff;
};

void dffSetup_thief(int tocIndex);
void initThief(int slot);
void thiefCode(Instance* self);
void deleteThief(Instance* self);

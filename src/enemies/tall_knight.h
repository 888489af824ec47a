// An armoured guard who walks his path, and throws flame bolts when he sees the hero. Without a path he is a dummy: he
// takes hits and even falls, but never acts and never goes.
#pragma once

#include "enemies/common/strider.h"
#include "script/instance.h"

inline float tallknightAttackRange = 5.0f;
inline float tallknightVisionRange = 5.0f;

enum class TallKnightState {
    Shooting = 0,
    Starting = 1,
    Choosing = 2,  // where to walk next
    Walking = 3,
    Aiming = 4,
    Dying = 6,
    Fading = 7,
    Gone = 8,
    Looking = 9,
    KnockedBack = 10,
};

// He also has a Patrol and a BoltHand.
struct TallKnight {
    TallKnightState state = TallKnightState::Starting;
    int stateTimer = 0;
    float speed = 0.0f;
    RwV3d destination;
    Knock knock;
    int hitPoints = 8;
    bool landedHard = false;
};

void dffSetup_tallknight();
void initTallknight(int slot);
void tallknightCode(Instance* self);
void deleteTallknight(Instance* self);

// The bolts that thieves and tall knights carry in the hand and throw, with a lead, at the hero. One that misses sticks
// where it strikes for two seconds. The thief's poisons; the knight's, the flame bolt, only hurts.
#pragma once

#include "script/instance.h"

inline float thiefBoltSpeed = 0.0375f;
inline float thiefBoltExplosionRadius = 0.05f;
inline float thiefInaccuracy = 0.05f;

inline float tallknightBoltSpeed = 0.03f;
inline float tallknightBoltExplosionRadius = 0.1f;
inline float tallknightInaccuracy = 0.05f;

// The thrower's record.
struct BoltHand {
    int aimNode = 0;  // tilted toward the hero
    RwFrame* boltFrame = nullptr;
    InstanceRef bolt;  // while it is held
};

// Each puts a new bolt in the thrower's hand and returns its slot, or kNoSlot.
int initBolt(Instance* thief);
int initFlameBolt(Instance* knight);

// Each empties the thrower's hand.
void fireBolt(Instance* bolt, Instance* thief);
void fireFlameBolt(Instance* bolt, Instance* knight);

// For the thrower's destroy callback: the bone frame, and the bolt that he still holds.
void releaseBoltHand(Instance* thrower);

void boltCode(Instance* self);
void flameboltCode(Instance* self);
void boltLaunchCode(Instance* self);
void flameboltLaunchCode(Instance* self);

void stopBolt(Instance* self);
inline void stopFlamebolt(Instance* self) { stopBolt(self); }

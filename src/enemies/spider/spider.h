// The factory's steel spider. It walks on a floor or under a ceiling, lets itself down on a thread, fires a laser and
// bursts into babies. The level's "ai_cntrl:" lines tune it.
#pragma once

#include "script/instance.h"

enum SpiderClip : int {
    kSpiderClipIdle = 2,
    kSpiderClipIdle2 = 3,
    kSpiderClipWalk = 4,
    kSpiderClipThread = 6,
    kSpiderClipAttack = 8,
};

enum SpiderFlag : unsigned {
    SPIDER_ON_FLOOR = 0x1,  // otherwise it hangs upside down
    SPIDER_BABY = 0x2,
    SPIDER_FROZEN = 0x4,
    SPIDER_TURN_POSITIVE = 0x8,
    SPIDER_DEAD = 0x10,
    SPIDER_FALLING = 0x20,
    SPIDER_ON_THREAD = 0x40,
};

// It faces -z at a yaw of 0, and Instance::vel is its step.
struct Spider {
    RwV3d spawnPos;  // the centre of its territory
    float spawnHeading = 0.0f;
    float heightOffset = 0.0f;  // from the surface to its origin; negative under a ceiling
    float moveSpeed = 0.0f;
    float fallSpeed = 0.0f;
    float aimFactor = 0.0f;  // this attack's error

    InstanceCode aiState = nullptr;
    InstanceCode resumeState = nullptr;  // after an attack
    int respawnDelay = 0;                // with 0 it stays dead
    unsigned spiderFlags = 0;
    int hitPoints = 0;
    int spiderTimer = 0;
    int turnCount = 0;  // frames left of a turn on the spot

    RwFrame* gunFrame = nullptr;  // aims the laser, in the model's space
    InstanceRef threadSlot;
    InstanceRef robotSlot;

    bool is(unsigned flags) const { return (spiderFlags & flags) != 0; }
    void set(SpiderFlag flag, bool on = true) { spiderFlags = on ? spiderFlags | flag : spiderFlags & ~flag; }
};

void dffSetup_steelSpider();

// A placed spider lies hidden for 15 seconds, and through any cutscene that is running then.
void instSetup_steelSpider(Instance* self);
void spiderWaitForSetup(Instance* self);

// Brings it to life.
void instSetup_spider(Instance* self);

void spiderCode(Instance* self);
void spiderDestroyCode(Instance* self);

void spiderAiCreateBabies(Instance* parent);

// The codes of a destroyed spider, and of one that waits to come back.
void spiderAiDie(Instance* self);
void spiderAiRespawn(Instance* self);

// The letterbox of a cutscene has begun to show: spiders neither wake nor start an attack.
bool spidersHoldBack();

// The generator at the end of a test room. It lies dormant until its room wakes it; shot enough, it falls, explodes and
// collapses, and the test is passed.
#pragma once

#include "script/instance.h"

inline constexpr int kGeneratorHitPoints = 15;

struct Generator {
    float baseHeight = 0.0f;
    float fallSpeed = 0.0f;
    bool destroyed = false;  // the collapse is over
    std::array<InstanceRef, 2> funnels;
    int maxHitPoints = kGeneratorHitPoints;
    int hitPoints = kGeneratorHitPoints;  // it falls below 0
    bool falling = false;
    bool explodeRequest = false;
    bool exploded = false;
    int collapseTimer = 0;
};

void initGenerator(int slot);
void generatorCode(Instance* self);
void del_generator(Instance* self);

// Starts it and its funnels. Anything that is no generator is ignored.
void wakeGenerator(Instance* self);

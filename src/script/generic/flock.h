// Bats, rats, crows and fish. Each animal is pulled toward home, toward the next of the ring and toward the leader.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

struct FlockTuning {
    bool allJitter = false;  // every animal steers at random, not only the leader
    bool decay = false;      // they glide to a halt and dart off again
    float rangeAcross = 0.0f;
    float rangeHeight = 0.0f;
    float scale = 0.0f;
    float verticalFactor = 0.0f;
    float speed = 0.0f;
    float jitterAcross = 0.0f;
    float jitterHeight = 0.0f;
    float homePull = 0.0f;  // both pulls in ten-thousandths
    float neighbourPull = 0.0f;
    float neighbourDistance = 0.0f;
    float wingBeat = 0.0f;  // 0 for none
};

// Creates 3 to 99 animals of a loaded type round their home.
void createFlock(const RwV3d& home, int tocIndex, int count, const FlockTuning& tuning);

void flockCode(Instance* self);

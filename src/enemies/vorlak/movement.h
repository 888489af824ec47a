// How Vorlak and the wraiths steer, fly and aim.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Speeds are per frame, along the axes of the instance's frame.
struct Flier {
    float steerRate = 0.0f;  // the share of the way to its target that the facing turns in a frame
    float strafeSpeed = 0.0f;
    float climbSpeed = 0.0f;
    float forwardSpeed = 0.0f;

    void dampDrift(float factor = 0.97f) {
        strafeSpeed *= factor;
        climbSpeed *= factor;
    }
};

// The point that Vorlak steers toward.
inline RwV3d vtarg;

// Moves a value by a share of the way to its goal.
constexpr void easeToward(float& value, float goal, float share) { value += share * (goal - value); }

// Turns the instance toward `target` as seen from `from`, and moves it one frame at the speeds of its Flier.
void vorlakMove(Instance* self, const RwV3d& from, const RwV3d& target, float rate, bool collide);

// Where the hero will be when a blast fired now arrives, for a factor of 1.
RwV3d leadDorrel(const Instance* self, float factor);

// Sets vtarg to a random point under the dome.
void randRoomTarget();

// Counts a shot's cooldown down. True when it is over and the instance faces the hero.
bool readyToFire(const Instance* self, int& cooldown);

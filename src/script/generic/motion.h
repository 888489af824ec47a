// Simple ways to move, as code callbacks or as one step of an object's own code.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

// World units per frame, per frame.
inline constexpr float kGravity = -0.00026666667f;

// Stands the object on the ground.
void floorCode(Instance* self);

// Falls and bounces, by `motion.velocity.y` and `motion.restitution`.
struct Bounce {
    float ground = 0.0f;  // the height at which the object rests, as last found
};
void bounceCode(Instance* self);

// A lobbed shot that explodes on the hero, on the world or when its time is up. Its creator fills the record.
struct Launch {
    RwV3d velocity;
    float gravity = 0.0f;
    int life = 0;          // frames
    bool whistle = false;  // sounds once, as it passes the camera
};
void launchCode(Instance* self);

// Lies about until the hero touches it, and is then carried in his hand.
void grabmeCode(Instance* self);

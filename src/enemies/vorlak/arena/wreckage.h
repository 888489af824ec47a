// What flies and falls when the arena is blown apart. A piece's velocity is its Instance::vel.
#pragma once

struct Instance;

inline constexpr float kWreckageGravity = -0.000266667f;

struct FlyingPiece {
    float fallAccel = 0.0f;
    struct {
        float yaw = 0.0f;
        float pitch = 0.0f;
        float roll = 0.0f;
    } spin;         // degrees per frame
    int delay = 0;  // frames before it moves
};

// Waits for its delay, and then flies until it has faded.
void vorlakDomeExplodeCode(Instance* self);
void vorlakExplodeRoofCode(Instance* self);

// Waits for its delay, drops, and explodes on the floor.
void vorlakFallExplodeCode(Instance* self);

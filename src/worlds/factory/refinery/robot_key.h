// The five keys that the hero carries to the broken robot.
#pragma once

#include "script/instance.h"

// What pairs a key with its shield, and the shield with its rayguns.
enum class KeyColour { Blue, Green, Orange, Red, Yellow };

enum class KeyState { Free = 1, Carried = 3, PickedUp = 5 };

struct RobotKey {
    KeyState keyState = KeyState::Free;
    bool keyCarried = false;
    InstanceRef keyGuard;  // the robot
    KeyColour keyColour = KeyColour::Blue;
    int keyFlightFrames = 0;  // once delivered, it flies by its `vel` for this long
};

// In this visit. The rayguns aim better with each.
inline int numRobotKeysCollected = 0;

// A key that has been released, or is being carried; and one that has been delivered.
void robotKeyCode(Instance* self);
void robotKeyDropCode(Instance* self);

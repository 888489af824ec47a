// The keys that the hero carries to the broken robot.
#pragma once

struct Instance;

struct RobotKey {
    int keyFlightFrames = 0;  // once delivered, it flies by its `vel` for this long
};

// A key that has been released, or is being carried; and one that has been delivered.
void robotKeyCode(Instance* key);
void robotKeyDropCode(Instance* key);

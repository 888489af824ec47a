// The health bar that floats over a boss. This is where it is and what it shows; the HUD draws it.
#pragma once

#include <cstdint>

#include "script/instance.h"

// Whether the HUD has a bar to draw.
inline bool powerBar = false;

// Set in a bar's flags for the frames in which it is to be drawn.
inline constexpr std::uint32_t kPowerBarInView = 0x1;

struct PowerBar {
    InstanceRef boss;
    OwnedPointer<const int> health;
    float height = 0.0f;  // above the boss
    float size = 0.0f;

    float offsetX = 0.0f;  // from the middle of the screen, in pixels
    float offsetY = 0.0f;
    float distance = 0.0f;  // from the camera to the boss

    int full = 0;
    int current = 0;
    int shown = 0;  // the HUD moves it toward `current`
    int restingAlpha = 0;
    int alpha = 0;  // the HUD raises it while the bar moves
};

// Creates a bar that lasts until the boss goes or its health is spent; null when no slot is free. A height of 0 means
// one and a half times the boss's radius. If `health` is in another instance's record, pass that instance too.
Instance* initPowerBar(Instance* boss, const int* health, int restingAlpha, float height, float size,
                       Instance* healthOwner = nullptr);

void powerBarCode(Instance* self);

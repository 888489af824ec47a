// The four keys that appear before the dragon door, spin, line up, go into the lock and turn.
#pragma once

#include <array>

#include "script/instance.h"

inline constexpr int kDoorKeys = 4;

// The keys and the door move only while the camera is this near.
inline constexpr float kDragonDoorRange = 1.5f;

// Makes the controller and the keys, unseen until a scene starts them.
void setupBigDoorsKey(const RwV3d& doorPosition, const std::array<int, kDoorKeys>& keyTypes, Instance* door);
void bigDoorsKey(Instance* self);

// What the hero is aiming at: the plain sight marker, or the lock-on marker of homing shots.
#pragma once

#include "script/instance.h"

inline InstanceRef lastHomingTarget;

// One frame of looking for a target and marking it.
void updateTargeting(Instance* hero);

// The point that a lock-on steers him onto; null when nothing is marked.
const RwV3d* markedPoint(Instance* hero);

// Keeps the marker's four brackets around its centre, facing the camera.
void homingLockCode(Instance* marker);

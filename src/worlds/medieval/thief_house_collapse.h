// How the pieces of the thief's house come down. Each ends in a ring of smoke.
#pragma once

#include "script/generic/placement.h"

// Each ignores a null piece. A wall falls about its own x or z axis, gaining `fallAccel` degrees a frame.
void toppleWall(Instance* wall, Axis fallAxis, float fallAccel);
void dropRoof(Instance* roof);
void crumbleFloor(Instance* floor);

void wallFallCode(Instance* self);
void roofFallCode(Instance* self);
void floorDestroyCode(Instance* self);

// The two kinds of sky model. Both travel with the camera, so that they never come nearer.
#pragma once

struct Instance;

// A ceiling of cloud whose texture slides with the wind, and against the camera's movement.
void flatSkyCode(Instance* self);
void sphereSkyCode(Instance* self);

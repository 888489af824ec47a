// The controller's one motor, which is either on or off.
#pragma once

struct Instance;
struct padDataStruct;

// The player's setting. It gates the patterns, not the menus' test buzz.
inline bool RUMBLE_ON = true;

// Runs the motor while `strength` is above 0; there is no second motor. Does nothing for a null record.
void padDataStruct_setMotors(padDataStruct* record, int strength, int strength2);

// Starts a pattern of `frames` frames. Each strength (0..255) moves by its step every frame, and the motor runs while
// the first is above 0. Callers pass gActivePads[0].
void makeRumble(padDataStruct* record, int strength, int strength2, int step, int step2, int frames);

void rumbleUpdate(Instance* self);

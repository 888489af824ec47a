// What the moving obstacles and the other furniture of the spirit tests have in common.
#pragma once

#include "script/instance.h"

// Pushes the hero out of the object's model; true when he touched it. Only a hero within `reach` times the sum of their
// radii is tested.
bool shoveHero(Instance* self, float reach = 1.0f);

// Keeps an effect sounding on the object's own channel, at a place; and silences it.
void keepSounding(Instance* self, int id, float volume, float fadeOff, const RwV3d& where);

// Bits of Sway::motionMode.
inline constexpr int kSwaySideways = 0x1;
inline constexpr int kSwayUpAndDown = 0x2;

// A slow swing of a sixth of a unit to either side of where the object was placed. One takes about 314 frames.
struct Sway {
    RwV3d home;
    float cycle = 0.0f;  // frames
    int motionMode = 0;
};

Sway& startSway(Instance* self, bool horizontal, bool vertical);

// The offset from home after so many frames, and a move to it along the object's own x axis.
float swayOffset(float frames, float phase = 0.0f);
void swaySideways(Instance* self, const RwV3d& home, float frames);

// Puts the object where its Sway has it after so many frames.
void applySway(Instance* self, float frames);

// Beyond this camera distance an obstacle stands still and is silent.
inline constexpr float kObstacleRange = 8.0f;

// A target that goes off shows fire and sparkles and makes a bang. Each is a step of its own, because a fan button
// makes them in another order than a seal.
void burstFire(const Instance* self);
void burstBang(const Instance* self, float volume, float fadeOff);
void burstSparkles(const Instance* self);

// A seal goes off: fire, a bang and sparkles.
void burstTarget(const Instance* self, float volume, float fadeOff);

// The glowing ball that the generators and the prison are made of. It is drawn additively, lights its surroundings and
// keeps the hero out.
#pragma once

#include "script/instance.h"

inline constexpr int kShellRestingAlpha = 64;
inline constexpr int kShellFlashAlpha = 250;
inline constexpr int kShellFadeStep = 16;

inline float shellRadius(const Instance* self) { return self->bboxMax.y; }

void showAsShell(Instance* self);

// The light lasts until it is removed. Removing it is also a destroy callback.
void addShellLight(Instance* self);
void removeShellLight(Instance* self);

// Puts a hero who has come too close back on its surface, with a flash.
void holdHeroOutside(Instance* self);

// Its model is made to be seen from one side.
void turnShellToCamera(Instance* self);

// What an ice shot does to an enemy: it turns blue and stands still while `hitTimer` counts down.
#pragma once

#include "script/instance.h"

inline constexpr int kClipFrozen = 999;  // no clip plays; never save it for later
inline constexpr int kFreezeFrames = 240;

inline bool isFrozen(const Instance* self) { return self->clip == kClipFrozen; }

// With its sound.
void freezeEnemy(Instance* self, int frames = kFreezeFrames);

// One frozen frame. True on the last: the enemy is white again and `clip` is 1, for the caller to start or replace.
bool thawStep(Instance* self);

// Walkers who guard a territory with a sword: `boneFrameA` holds the blade, and `extraInst` is its trail.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Chases the hero while he is within the radius of `homePos` and at about the walker's height, attacks when he is in
// range, and walks back once he has left.
void guardTerritory(Instance* self, float territoryRadius, float attackRange);

// One frame of the swing: the trail is on, and the tip hurts the hero.
void swingSword(Instance* self, float bladeLength, RwRGBA trailColour);

// For every frame outside the swing.
void switchTrailOff(Instance* self);

// Lava, and what it throws up.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// A churning sheet, a tenth of its placed scale across. It burns by height alone, however far away the hero is.
void instSetup_lava(int slot);
void lavaCode(Instance* self);
void lava_drawcode(Instance* self);

// Returns the ball's slot, or kNoSlot.
int createLavaBall(const RwV3d& position, const RwV3d& velocity);

void createLavaSplat(const RwV3d& position, const RwV3d& velocity);

// Splats that fly up and apart at random.
void throwLavaSplats(const RwV3d& position, int count);

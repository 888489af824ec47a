// Work on the sectors of a world that has just been loaded.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

struct RpWorldSector;

// Gives every sector the box that the planes above it leave.
void WorldSetupSectorBoundingBoxes(RpWorld* world);

// Adds the colour to the sector's pre-lit vertex colours, up to white. The world must be locked.
void flashWorldAmbient(RpWorldSector& sector, const RwRGBAReal& colour);

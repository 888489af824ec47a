// Coronas that fade when the world hides them.
#pragma once

#include "platform/engine/immediate.h"
#include "script/instance.h"

// Values for `state`.
inline constexpr int kHaloWorldSized = 0;
inline constexpr int kHaloScreenSized = 1;  // keeps its size on the screen, from one unit away

// A halo's effect work, which belongs to halo_drawcode.
struct HaloSight {
    bool blocked;  // as last tested
};

// Returns the slot of a new pool of halos, or kNoSlot.
int create_halo_inst(int capacity);

// Does nothing when the pool is null or full.
void add_halo(Instance* pool, const RwV3d& position, int state, RwRGBA colour, float size);

// The corners of a halo that faces the camera, for TriangleBatch::addQuad.
std::array<RwIm3DVertex, 4> haloQuad(const Particle& halo, const RwMatrix& camera);

#pragma once

#include <array>

#include "platform/engine/immediate.h"

// The vertices that a draw callback keeps for one slot of a pool of single particles.
struct ParticleTriangle {
    std::array<RwIm3DVertex, 3> vertices;
};

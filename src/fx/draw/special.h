// Draw callbacks for effects that are not plain sprites, and the records that they draw from.
#pragma once

#include <array>

#include "platform/engine/fwd.h"
#include "platform/engine/immediate.h"

struct Instance;

// Upright flames, each with its own texture. The first member of a particle's effect work is its height, a float.
void fire_drawcode(Instance* pool);

// A thin streak per drop. The foot of each is moved by the pool's streak, whose x and z are scaled by the wind.
struct RainStreak {
    RwV3d streak;
};
void rain_drawcode(Instance* pool);

// A camera-facing ribbon through each group. It keeps the ribbon's segment count in its first particle's state.
void string_particles_drawcode(Instance* pool);

// Scorch marks, lying on their surfaces.
void spot_drawcode(Instance* pool);

// Coronas, which fade with distance and behind the world. See fx/ambient/halo.h.
void halo_drawcode(Instance* pool);

// A square grid of world-space vertices, row by row, with a picture on each side. Its owner fills the record.
template <int Side>
struct TwoSidedGrid {
    static constexpr int kSide = Side;

    std::array<RwIm3DVertex, Side * Side> vertices{};
    RwTexture* frontTexture = nullptr;
    RwTexture* backTexture = nullptr;

    RwIm3DVertex& at(int row, int column) { return vertices[row * Side + column]; }
};

// Flags and sails.
using ClothGrid = TwoSidedGrid<4>;
void flappingFlagDrawCode(Instance* self);
void cheapFlappingFlagDrawCode(Instance* self);

// A portal, which faces along the world's x axis. Only the side toward the camera is drawn.
using PortalGrid = TwoSidedGrid<32>;
void portalDrawCode(Instance* self);

// A weapon trail. See fx/trails/weapon_trail.h.
void trailDrawCode(Instance* trail);

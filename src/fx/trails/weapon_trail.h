// The ribbon that a swung weapon leaves in the air: a short history of where its base and its tip have been.
#pragma once

#include <array>

#include "platform/engine/immediate.h"
#include "script/instance.h"

inline constexpr int kMaxTrailRows = 20;

// Values for `mode`.
inline constexpr int kTrailFromFrame = 0;
inline constexpr int kTrailFromVertices = 1;

struct WeaponTrail {
    static constexpr int pointsPerRow = 2;

    InstanceRef owner;
    int mode = kTrailFromFrame;
    RwFrame* weaponFrame = nullptr;  // the owner's; its origin is the base
    RwV3d tipOffset;                 // in that frame's space
    int vertexA = 0;                 // or else the base and the tip are these, of the owner's geometry
    int vertexB = 0;
    int maxRows = 0;
    int rows = 0;
    bool stopping = false;
    bool full = false;
    RwRGBA colour;  // of the newest row
    std::array<RwIm3DVertex, (kMaxTrailRows + 1) * pointsPerRow> vertices{};
};

// Makes a dormant trail, and returns its slot.
int createTrail(int ownerSlot, int vertexA, int vertexB, RwFrame* weaponFrame, int mode, float tipX, float tipY,
                float tipZ);

// Starts it afresh; and lets it shrink away once it has reached its full length. Both ignore a null trail.
void activateTrail(Instance* trail, int maxRows, RwRGBA colour);
void deactivateTrail(Instance* trail);

void trailCode(Instance* self);

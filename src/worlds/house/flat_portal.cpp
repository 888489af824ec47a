/*
 * Runs a flat portal: a sheet across the x axis that ripples, mirrors its surroundings and lets
 * the hero through. Setup lays out a grid of vertices, and portalCode then moves them by two
 * height grids that take turns as the present and the previous step. Drops, the hero and spirit
 * blasts write into the newest heights after the sheet has been shaped, so they show as ripples
 * from the next frame on. The hero enters when the side he touches changes between two frames.
 */
#include <array>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/special.h"
#include "fx/shots/spirit_blast.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/measure.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"
#include "worlds/house/portal.h"
#include "worlds/house/reflection.h"

namespace {

constexpr int kSide = PortalGrid::kSide;
constexpr int kLast = kSide - 1;
constexpr float kLivelyRange = 3.0f;
constexpr float kDamping = 0.96f;
constexpr int kDropInterval = 64;
constexpr float kBlastReach = 0.03f;

using Heights = std::array<std::array<float, kSide>, kSide>;

struct FlatPortal {
    float width = 0.0f;   // along z
    float height = 0.0f;  // along y
    std::array<Heights, 2> grids{};
    int current = 0;

    Heights& heights() { return grids[current]; }
    Heights& nextHeights() { return grids[1 - current]; }  // the step before, until it is overwritten
};

// The side from which the hero touched a sheet in the last frame and in this one: 1, -1, or 0 for not at all. All flat
// portals share them, so no two may be in view at once.
int prevSide = 0;
int curSide = 0;

// On entry `next` must hold the step before `now`; each cell is read once and then overwritten. A
// lone height of 0.01 on a still sheet gives its four neighbours 0.01 * 0.5 * 0.96 = 0.0048. The
// border is never written, so the sheet's edge stays flat.
void stepRipples(const Heights& now, Heights& next) {
    for (int r = 1; r < kLast; ++r) {
        for (int c = 1; c < kLast; ++c) {
            const float around = now[r][c - 1] + now[r][c + 1] + now[r - 1][c] + now[r + 1][c];
            next[r][c] = (around * 0.5f - next[r][c]) * kDamping;
        }
    }
}

// Takes the slope from the neighbours on both sides, with the clamp letting a border vertex stand
// in for the one beyond it. The signs differ because rows run down y while columns run up z. A
// flat sheet gives {1, 0, 0}.
RwV3d normalAt(const FlatPortal& portal, const Heights& heights, int r, int c) {
    const auto near = [&](int row, int column) { return heights[clampTo(row, 0, kLast)][clampTo(column, 0, kLast)]; };
    return unit({2.0f, (near(r + 1, c) - near(r - 1, c)) * kLast / portal.height,
                 (near(r, c - 1) - near(r, c + 1)) * kLast / portal.width});
}

void shapeSheet(const Instance* self, FlatPortal& portal, PortalGrid& grid) {
    const Heights& heights = portal.nextHeights();
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            RwIm3DVertex& vertex = grid.at(r, c);
            // The x alone moves; y and z stay as the setup placed them.
            vertex.pos.x = self->pos.x + heights[r][c];
            vertex.normal = normalAt(portal, heights, r, c);
            const RwV3d reflected = reflectionCoords(vertex.pos - cameraPosition(), vertex.normal);
            vertex.u = reflected.z;
            vertex.v = reflected.y;
        }
    }
}

// Keeps two lines away from the edge, so that the four neighbours addDrop writes are still inside
// the border.
int randomInnerLine() { return clampTo(2 + toInt(27.0f * randOneNew()), 2, kLast - 2); }

void addDrop(Heights& heights) {
    const int r = randomInnerLine();
    const int c = randomInnerLine();
    heights[r][c] = 0.01f;
    heights[r - 1][c] = heights[r + 1][c] = heights[r][c - 1] = heights[r][c + 1] = 0.005f;
}

bool isNear(const Instance* self, const FlatPortal& portal, const Instance* object) {
    return objRange(self, object) < portal.width + portal.height;
}

// Bulges the sheet away from a ball. True when it moved a vertex.
bool pushSheet(const Instance* self, FlatPortal& portal, PortalGrid& grid, const Instance* object, float reach) {
    const RwV3d offset = object->pos - self->pos;
    // Rejects objects outside a box around the sheet before the loop over its vertices.
    if (!isNear(self, portal, object) || std::abs(offset.x) >= reach || std::abs(offset.y) >= portal.height * 0.5f ||
        std::abs(offset.z) >= portal.width * 0.5f) {
        return false;
    }

    bool pushed = false;
    for (int r = 1; r < kLast; ++r) {
        for (int c = 1; c < kLast; ++c) {
            const RwV3d& vertex = grid.at(r, c).pos;
            // The x distance is taken from the sheet's resting plane, not from the rippled vertex,
            // so the ripples do not decide on which side the object is.
            const RwV3d away{offset.x, object->pos.y - vertex.y, object->pos.z - vertex.z};
            if (RwV3dLength(away) >= reach) continue;
            const float bulge = std::sqrt(square(reach) - square(away.z)) - std::abs(away.x);
            // Replaces the height instead of adding to it, and points away from the object: one on
            // the positive x side pushes the sheet towards negative x.
            portal.nextHeights()[r][c] = away.x >= 0.0f ? -bulge : bulge;
            pushed = true;
        }
    }
    return pushed;
}

// True when the hero touches the sheet.
bool disturb(const Instance* self, FlatPortal& portal, PortalGrid& grid) {
    bool touched = false;
    for (const Instance* object : listedObjects()) {
        // The hero alone counts as a touch; a blast ripples the sheet without opening the way.
        if (object->code == playerCode) touched |= pushSheet(self, portal, grid, object, kHeroCollisionRadius);
        if (object->code == spiritBlastCode) pushSheet(self, portal, grid, object, kBlastReach);
    }
    return touched;
}

void watchCrossing(Instance* self, bool touched) {
    // With the sheet at x = 5, a hero at 5.1 gives -1 and at 4.9 gives 1, so stepping from one to
    // the other enters the portal. A frame without a touch gives 0, so walking round the sheet
    // does not count as crossing.
    curSide = !touched ? 0 : self->pos.x > dorrelInst->pos.x ? 1 : -1;
    if (touched && prevSide != 0 && prevSide != curSide) {
        StopAllSounds();
        beginPortalEntry(self);
    }
    prevSide = curSide;
}

}  // namespace

void instSetup_portal(int slot, float width, float height) {
    Instance* self = &inst[slot];
    self->kind = InstanceKind::Code;
    self->code = portalCode;
    self->drawCode = portalDrawCode;
    // Root two times the longer side, which reaches past the sheet's corners.
    self->radius = 1.4142f * std::fmax(width, height);
    self->flags |= kFlagVisibilityTested;  // drawn, and rippled, only in view
    self->numParticles = 0;

    auto& portal = record<FlatPortal>(self);
    portal.width = width;
    portal.height = height;

    auto& grid = record<PortalGrid>(self);
    grid.frontTexture = sprites[kSpriteSurfaceAlt];
    grid.backTexture = sprites[kSpriteSurface];
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // Centres the sheet on `pos`, with row 0 at the top; normalAt relies on this direction
            // of the rows and columns.
            const RwV3d offset{0.0f, -static_cast<float>(r - kSide / 2) * height / kLast,
                               static_cast<float>(c - kSide / 2) * width / kLast};
            grid.at(r, c) = {
                self->pos + offset, {255, 255, 255, 255}, static_cast<float>(c) / kLast, static_cast<float>(r) / kLast};
        }
    }
}

void portalCode(Instance* self) {
    // Out of view or range the sheet freezes, and no crossing is noticed.
    if (!self->visible || self->camDist >= kLivelyRange) return;
    auto& portal = record<FlatPortal>(self);
    auto& grid = record<PortalGrid>(self);
    stepRipples(portal.heights(), portal.nextHeights());
    // Shapes the step just made; the drop and the bulges below must come later, or they would be
    // drawn as raw dents.
    shapeSheet(self, portal, grid);
    if (framecnt % kDropInterval == 0) addDrop(portal.nextHeights());
    watchCrossing(self, disturb(self, portal, grid));
    // The heights just written become the present step, and the older grid is the one to be
    // overwritten next.
    portal.current = 1 - portal.current;
}

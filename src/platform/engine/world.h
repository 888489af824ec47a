// A level's static scenery, cut into sectors by a tree of planes, and the atomics, lights and cameras placed in it.
#pragma once

#include <vector>

#include "platform/engine/atomic.h"
#include "platform/engine/bounds.h"
#include "platform/engine/collision_tree.h"

// A leaf of the plane tree.
struct RpWorldSector {
    RwBBox boundingBox;        // the game's to rewrite
    RwBBox tightBox;           // around its triangles, for culling
    Ref<RpGeometry> geometry;  // in world space; its `colors` are the pre-lit colours
};

// A branch of the plane tree: an index into RpWorld::sectors or into RpWorld::planes.
struct RpSectorLink {
    bool isLeaf = true;
    int index = 0;
};

// Along `axis`, everything on the left ends by `leftValue` and everything on the right begins at `rightValue`.
struct RpPlaneSector {
    int axis = 0;  // see component()
    float leftValue = 0.0f;
    float rightValue = 0.0f;
    RpSectorLink left;
    RpSectorLink right;
};

enum RpWorldFlag : unsigned {
    kWorldLight = 0x20,  // lights add to the pre-lit colours
};

struct RpWorld {
    unsigned flags = 0;
    RwBBox boundingBox;
    RwV3d origin;
    std::vector<Ref<RpMaterial>> materials;  // in the file's order; the sectors share them

    RpSectorLink root;  // the tree is never deeper than 32, and has at least one sector
    std::vector<RpPlaneSector> planes;
    std::vector<RpWorldSector> sectors;
    CollisionTree collision;

    // In the order in which they were added.
    std::vector<RpAtomic*> atomics;
    std::vector<RpClump*> clumps;
    std::vector<RpLight*> lights;
    std::vector<RwCamera*> cameras;
};

// A world without triangles.
RpWorld* RpWorldCreate(const RwBBox& box);
// A world of the geometry's triangles and materials. The geometry stays the caller's.
RpWorld* RpWorldCreateFromGeometry(const RpGeometry* geometry);
// Whatever was placed in it lives on, in no world.
void RpWorldDestroy(RpWorld* world);

// Adding takes a thing from the world that it was in. Removing what is not there does nothing.
void RpWorldAddAtomic(RpWorld* world, RpAtomic* atomic);
void RpWorldRemoveAtomic(RpWorld* world, RpAtomic* atomic);
void RpWorldAddClump(RpWorld* world, RpClump* clump);
void RpWorldRemoveClump(RpWorld* world, RpClump* clump);
void RpWorldAddLight(RpWorld* world, RpLight* light);
void RpWorldRemoveLight(RpWorld* world, RpLight* light);
void RpWorldAddCamera(RpWorld* world, RwCamera* camera);
void RpWorldRemoveCamera(RpWorld* world, RwCamera* camera);

// Around edits of the sectors' colours.
void RpWorldLock(RpWorld* world);
void RpWorldUnlock(RpWorld* world);
// Stops when the callback returns false.
void RpWorldForAllWorldSectors(RpWorld* world, FunctionRef<bool(RpWorldSector&)> callback);

// Draws the sectors in view, then the atomics in view that have kAtomicRender.
void RpWorldRender(RpWorld* world);

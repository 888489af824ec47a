// An atomic is a geometry at a frame; a clump is a model as its file holds it.
#pragma once

#include <vector>

#include "platform/engine/geometry.h"

enum RpAtomicFlag : unsigned {
    kAtomicCollisionTest = 0x1,  // offered by RpWorldForAllAtomicIntersections
    kAtomicRender = 0x4,         // drawn by RpWorldRender
};

struct RpAtomic {
    unsigned flags = kAtomicCollisionTest | kAtomicRender;
    Ref<RwFrame> frame;  // assign to attach or detach
    Ref<RpGeometry> geometry;
    float boundingRadius = 0.0f;  // widens the geometry's bounding sphere, for this atomic alone
    bool materialEffects = false;
    RpWorld* world = nullptr;
    RpClump* clump = nullptr;
    Ref<RpHAnimHierarchy> hierarchy;  // see RpSkinAtomicSetHAnimHierarchy

    RpAtomic();
    ~RpAtomic();
};

RpAtomic* RpAtomicCreate();
// Shares the geometry and copies the flags. The clone has no frame, world, clump or skeleton.
RpAtomic* RpAtomicClone(const RpAtomic* atomic);
// Also takes it out of its world and clump. Its frame stays its creator's.
void RpAtomicDestroy(RpAtomic* atomic);

// Draws it now, whatever its flags, with the current render states and the lights of the camera's world.
void RpAtomicRender(RpAtomic* atomic);

// The atomic must have a frame and a geometry.
RwSphere RpAtomicGetWorldBoundingSphere(const RpAtomic* atomic);

struct RpClump {
    RwFrame* frame = nullptr;  // the root; a skeleton is its first child
    std::vector<RpAtomic*> atomics;
    RpWorld* world = nullptr;
};

// No atomics and no frame.
RpClump* RpClumpCreate();
// Destroys its atomics and, unless `frame` was cleared first, its frames.
void RpClumpDestroy(RpClump* clump);
void RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic);
// Stops when the callback returns false.
void RpClumpForAllAtomics(RpClump* clump, FunctionRef<bool(RpAtomic*)> callback);

/*
 * Makes, copies and destroys atomics and clumps. A clump's list and its members' `clump` pointers
 * must agree, so adding an atomic sets both and destroying one erases its entry. Objects leave
 * their world before their memory goes back.
 */
#include "platform/engine/atomic.h"

#include <algorithm>

#include "platform/engine/free_list.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/world.h"

// Out of line, so that users of an atomic need not know what a skeleton is.
RpAtomic::RpAtomic() = default;
RpAtomic::~RpAtomic() = default;

RpAtomic* RpAtomicCreate() { return createObject<RpAtomic>(); }

RpAtomic* RpAtomicClone(const RpAtomic* atomic) {
    RpAtomic* clone = RpAtomicCreate();
    if (!clone) return nullptr;
    clone->flags = atomic->flags;
    clone->geometry = atomic->geometry;
    clone->boundingRadius = atomic->boundingRadius;
    clone->materialEffects = atomic->materialEffects;
    return clone;
}

void RpAtomicDestroy(RpAtomic* atomic) {
    if (!atomic) return;
    RpWorldRemoveAtomic(atomic->world, atomic);
    if (atomic->clump) std::erase(atomic->clump->atomics, atomic);
    destroyObject(atomic);
}

RwSphere RpAtomicGetWorldBoundingSphere(const RpAtomic* atomic) {
    RwSphere sphere = atomic->geometry->boundingSphere;
    // The larger radius wins: 2 from the geometry and 3 here give 3, while the default 0 leaves 2.
    sphere.radius = std::max(sphere.radius, atomic->boundingRadius);
    return transformSphere(sphere, RwFrameGetLTM(atomic->frame));
}

RpClump* RpClumpCreate() { return createObject<RpClump>(); }

void RpClumpDestroy(RpClump* clump) {
    if (!clump) return;
    // RpAtomicDestroy erases the atomic from this list, which is what ends the loop below.
    RpWorldRemoveClump(clump->world, clump);
    while (!clump->atomics.empty()) RpAtomicDestroy(clump->atomics.back());
    RwFrameDestroyHierarchy(clump->frame);
    destroyObject(clump);
}

void RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic) {
    // Leaving the old clump first also covers adding to the same clump again: the atomic moves to
    // the end instead of being listed twice.
    if (atomic->clump) std::erase(atomic->clump->atomics, atomic);
    atomic->clump = clump;
    clump->atomics.push_back(atomic);
}

void RpClumpForAllAtomics(RpClump* clump, FunctionRef<bool(RpAtomic*)> callback) {
    // The size is read again each turn, so atomics that the callback appends are visited too.
    for (std::size_t i = 0; i < clump->atomics.size(); ++i) {
        if (!callback(clump->atomics[i])) return;
    }
}

/*
 * Measures an instance's model: getBound merges the boxes of the atomics in its clump, stores the
 * two corners in the instance and then calls getBoundRad, which reads them back. The corners must
 * therefore be set before getBoundRad runs.
 */
#include "script/generic/bounds.h"

#include <cmath>

#include "frame/engine_utils.h"
#include "platform/engine/atomic.h"
#include "script/instance.h"

namespace {

void GetBoundAtomics(RpAtomic* atomic, RwBBox& box) {
    RwBBox own;
    AtomicGetBBox(atomic, own);
    box.sup = {std::fmax(box.sup.x, own.sup.x), std::fmax(box.sup.y, own.sup.y), std::fmax(box.sup.z, own.sup.z)};
    box.inf = {std::fmin(box.inf.x, own.inf.x), std::fmin(box.inf.y, own.inf.y), std::fmin(box.inf.z, own.inf.z)};
}

}  // namespace

void getBound(int slot) {
    Instance& self = inst[slot];
    RwBBox box;
    // With no clump nothing is merged and the box keeps its starting corners.
    if (self.clump) {
        for (RpAtomic* atomic : self.clump->atomics) GetBoundAtomics(atomic, box);
    }
    self.bboxMax = box.sup;
    self.bboxMin = box.inf;
    getBoundRad(slot);
}

void getBoundRad(int slot) {
    Instance& self = inst[slot];
    self.radius = std::fmax(RwV3dLength(self.bboxMax), RwV3dLength(self.bboxMin));
}

RpAtomic* GetFirstAtomic(RpClump* clump) { return clump && !clump->atomics.empty() ? clump->atomics.front() : nullptr; }

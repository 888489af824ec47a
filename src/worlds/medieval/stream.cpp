/*
 * Makes a water texture flow by scrolling it a little each frame, as long as the surface has an
 * atomic and its camDist is 30 or less.
 */
#include "worlds/medieval/stream.h"

#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/instance.h"

namespace {

constexpr float kFlow = 0.003f;

struct Stream {
    float scrollV = 0.0f;
};

}  // namespace

void init_waterl1(Instance* self) {
    self->code = waterl1Code;
    self->radius = 8.0f;
    setAtomicFlags(self, kAtomicCollisionTest);
    lightMeOff(self);
    position_object(self);
}

void waterl1Code(Instance* self) {
    if (self->camDist > 30.0f || !self->atomic) return;
    float& scrollV = record<Stream>(self).scrollV;
    scrollV -= kFlow;
    if (scrollV >= -1.0f) return atomicScrollTexture(self->atomic, 0.0f, -kFlow);

    // A whole repeat back looks the same, and keeps the coordinates small.
    scrollV += 1.0f;
    // This is 1 less kFlow, so the two must change together: -0.999 goes to -1.002 and then to
    // -0.002, a move of 0.997.
    atomicScrollTexture(self->atomic, 0.0f, 0.997f);
}

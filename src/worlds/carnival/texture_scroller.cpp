/*
 * Moves a model's texture a little each frame from a separate controller, which holds the speeds,
 * the offsets so far and a reference to the target. The speeds count per frame, not per second.
 */
#include "worlds/carnival/texture_scroller.h"

#include "script/generic/appearance.h"
#include "world/controller.h"

namespace {

constexpr float kActiveDistance = 30.0f;

struct Scroller {
    float uOffset = 0.0f;
    float vOffset = 0.0f;
    float uSpeed = 0.0f;
    float vSpeed = 0.0f;
    InstanceRef target;
};

// Returns this frame's step. Whole repeats are taken back, which does not show, so the coordinates stay small.
float advance(float& offset, float speed) {
    offset += speed;
    // An offset of 0.95 with a speed of 0.1 reaches 1.05, so it becomes 0.05 and the step returned
    // is -0.9. One repeat at most is taken back per call.
    const float wrap = offset > 1.0f ? -1.0f : offset < -1.0f ? 1.0f : 0.0f;
    offset += wrap;
    return speed + wrap;
}

}  // namespace

void createInst_scrollUV(Instance* target, float du, float dv) {
    if (target) createController(target->pos, scrollUV_code, Scroller{.uSpeed = du, .vSpeed = dv, .target = target});
}

void scrollUV_code(Instance* self) {
    auto& scroller = record<Scroller>(self);
    const Instance* target = scroller.target;
    // The offsets stand still too, so scrolling resumes where it stopped.
    if (!target || target->camDist > kActiveDistance || !target->atomic) return;
    const float du = advance(scroller.uOffset, scroller.uSpeed);
    const float dv = advance(scroller.vOffset, scroller.vSpeed);
    atomicScrollTexture(target->atomic, du, dv);
}

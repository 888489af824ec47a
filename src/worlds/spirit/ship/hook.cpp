/*
 * Swings a hook like a pendulum and notes when its chain touches the hero. Setup leaves it undrawn
 * with a random starting speed; hookWaitCode holds it there until the ship's stage reaches
 * kShipHoldOpen, then hands over to hookCode, which runs from then on.
 */
#include "worlds/spirit/ship/hook.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/collision/shapes.h"

namespace {

constexpr float kChainLength = 0.6f;
constexpr float kChainRadius = 0.01f;

struct Hook {
    float swingSpeed = 0.0f;  // degrees per frame
};

}  // namespace

void instSetup_Hook(Instance* self) {
    self->code = hookWaitCode;
    record<Hook>(self).swingSpeed = 1.0f + 2.5f * randOneNew();
    setAtomicFlags(self, 0);
    colour_object(self, 170, 170, 170);
}

void hookWaitCode(Instance* self) {
    if (dorrelPuzzles.shipStage < kShipHoldOpen) return;
    self->code = hookCode;
    self->flags |= kFlagVisibilityTested;
    setAtomicFlags(self, kAtomicRender);
}

void hookCode(Instance* self) {
    if (!self->visible) return;

    auto& hook = record<Hook>(self);
    self->angZ += hook.swingSpeed;
    const float angle = toRadians(self->angZ);
    // The pull follows the sine of the angle and acts back towards the vertical: at 30 degrees the
    // speed drops by 0.1 degrees per frame.
    hook.swingSpeed -= 0.2f * std::sin(angle);

    const RwV3d reach = RwV3d{std::sin(angle), -std::cos(angle), 0.0f} * kChainLength;
    if (sphereCylinderCollide(dorrelInst->pos, self->pos, reach, dorrelInst->radius, kChainRadius)) {
        dorrelInst->hitLink = self;
    }
    posRotObject(self);
}

/*
 * Starts a side-step: the room test says which sides are free, the hero's position settles the
 * choice when both are, and the result goes into the Dodger record, the clip and a small upward
 * speed. Moving to `destination` and counting `stateTimer` down is left to the dodger's own code.
 */
#include "enemies/common/dodge.h"

#include "enemies/common/freeze.h"
#include "enemies/common/perception.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "world/animation.h"

namespace {

constexpr float kDodgeDistance = 0.3f;
constexpr float kHopSpeed = 0.006f;

struct SideStep {
    float direction;
    int clip;
    int frames;
};
constexpr SideStep kStepPlus{1.0f, 5, 60};
constexpr SideStep kStepMinus{-1.0f, 4, 55};

}  // namespace

int sideAwayFrom(const Instance* self, const RwV3d& point) {
    // Negative when the point lies against the right axis, so the plus side leads away.
    const float toward = dot(unit(point - self->pos), self->frame->matrix.right);
    if (toward == 0.0f) return randOneNew() > 0.5f ? kSidePlus : kSideMinus;
    return toward < 0.0f ? kSidePlus : kSideMinus;
}

int ActorDodge(Instance* self) {
    const int freeSides = hasRoomToDodge(self, kDodgeDistance);
    if (freeSides == 0) return 0;

    const int side = freeSides == kBothSides ? sideAwayFrom(self, dorrelInst->pos) : freeSides;
    const SideStep& step = side == kSidePlus ? kStepPlus : kStepMinus;

    auto& dodger = record<Dodger>(self);
    dodger.destination = self->pos + self->frame->matrix.right * (step.direction * kDodgeDistance);
    dodger.stateTimer = step.frames;
    dodger.dodgeStart = self->pos;
    // The frozen clip number is no real clip, so the one saved earlier stays.
    if (!isFrozen(self)) dodger.savedClip = self->clip;

    stopAnim(self);
    self->animSpeed = 1.0f;
    playAnim(self, step.clip);
    self->motion.velocity.y = kHopSpeed;
    return freeSides;
}

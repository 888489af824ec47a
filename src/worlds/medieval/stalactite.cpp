/*
 * Runs a spike through a loop of hanging, falling and growing back, with one state function called
 * a frame. The hero's nearness starts the drop, the ground ends it, and a full alpha makes it
 * ready again. The heights of the ground and of its home are kept in the record.
 */
#include "worlds/medieval/stalactite.h"

#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/heights.h"

namespace {

constexpr float kTriggerRange = 0.5f;
constexpr float kHurtRange = 0.2f;
constexpr float kGravity = -0.00026666667f;

enum class StalactiteState { Hanging, Falling, Growing };

struct Stalactite {
    float groundY = 0.0f;
    float homeY = 0.0f;
    StalactiteState state = StalactiteState::Hanging;
};

// Distance is measured flat, so the hero sets it off from any height. The ground is looked up once
// here, for the whole fall.
void hang(const Instance* self, Stalactite& stalactite) {
    if (RwV3dLength(horizontal(dorrelInst->pos - self->pos)) >= kTriggerRange) return;
    stalactite.state = StalactiteState::Falling;
    stalactite.groundY = get_hi(self->pos);
}

void fall(Instance* self, Stalactite& stalactite) {
    self->pos.y += self->motion.velocity.y;
    self->motion.velocity.y += kGravity;
    // Landing is tested first, so the spike can't hurt on the frame it lands.
    if (self->pos.y <= stalactite.groundY) {
        self->alpha = 1;
        self->pos.y = stalactite.homeY;
        stalactite.state = StalactiteState::Growing;
    } else if (objRange(self, dorrelInst) < kHurtRange && dorrelInst->flags != 0) {
        dorrelInst->hitLink = self;
    }
}

void grow(Instance* self, Stalactite& stalactite) {
    if (++self->alpha < 255) return;
    stalactite.state = StalactiteState::Hanging;
    // Without this the next drop would start at the speed of the last.
    self->motion.velocity.y = 0.0f;
}

}  // namespace

bool scriptExe_setupAs_stalactite(SetupPhase phase, int slot) {
    if (phase != SetupPhase::Setup) return true;
    Instance* self = &inst[slot];
    self->code = stalacCode;
    self->renderMode = RenderMode::Blended;
    self->alpha = 255;
    setAtomicFlags(self, 0);
    record<Stalactite>(self).homeY = self->pos.y;
    return true;
}

void stalacCode(Instance* self) {
    if (!dorrelInst) return;
    auto& stalactite = record<Stalactite>(self);
    switch (stalactite.state) {
    case StalactiteState::Hanging: hang(self, stalactite); break;
    case StalactiteState::Falling: fall(self, stalactite); break;
    case StalactiteState::Growing: grow(self, stalactite); break;
    }
    // The states move on out of view too; only the placing is skipped.
    if (self->visible) position_object(self);
}

/*
 * Toggles a burning flag on a countdown, while a flame stream created on the first call watches
 * that flag and does the rest.
 */
#include "fx/ambient/fire_jet.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "fx/shots/flame_stream.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr std::uint32_t kFlagBurning = 0x1;  // the flame stream watches it

struct FireJet {
    int restFrames = 0;
    int burnFrames = 0;
    int jetCountdown = 0;
    bool jetStarted = false;
};

// Zero or negative seconds select the fallback, which is 3 for the rest and 1 for the burn.
int framesOf(float seconds, float fallback) { return toInt(kFramesPerSecond * (seconds > 0.0f ? seconds : fallback)); }

void start(Instance* self, FireJet& jet) {
    jet.restFrames = framesOf(self->work[kJetRestSeconds], 3.0f);
    jet.jetCountdown = jet.burnFrames = framesOf(self->work[kJetBurnSeconds], 1.0f);
    // Keeps later calls from creating another stream.
    jet.jetStarted = true;
    posRotObject(self);
    if (self->frame) self->vel = self->frame->matrix.at;
    create_flamer(self, nullptr, 40, &self->flags, kFlagBurning, kSpriteFireball, 0.05f, 0.6f, 1.04f);
}

}  // namespace

void dragonfireCode(Instance* self) {
    auto& jet = record<FireJet>(self);
    if (!jet.jetStarted) start(self, jet);
    // The test reads the count before lowering it, so a count of 2 lets two calls pass and the
    // third toggles.
    if (jet.jetCountdown-- != 0) return;
    self->flags ^= kFlagBurning;
    jet.jetCountdown = self->flags & kFlagBurning ? jet.burnFrames : jet.restFrames;
}

/*
 * Picks the hero's clip from his local speeds and yaw rate, and runs a queue of one entry for the
 * clip that follows. dorrelAnims counts towards an idle, then leaves the choice to the still,
 * strafing or flight code. That code mostly compares animState with the state it wants, so that a
 * clip is not restarted each frame. runClipQueue starts the queued clip only if animState still
 * matches the state it was queued for. While animHold is not 0, hovering, strafing left and
 * straight flight wait.
 */
#include "hero/animation.h"

#include <cmath>

#include "frame/pad.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/body.h"
#include "hero/props.h"
#include "hero/rain_cloud.h"
#include "world/animation.h"

namespace {

using enum HeroAnimState;

constexpr float kStillSpeed = 20.0f;
constexpr float kBankingYawRate = 64.0f;
constexpr float kBankClipSpeed = 1.2f;

// Queue times, in frames.
constexpr int kQueueNextFrame = 0;  // a timer that has run out: the queue acts on its next frame
constexpr int kLookAroundDelay = 300;
constexpr int kLookAroundLimit = 600;
constexpr int kHoverRestart = 900;
constexpr int kQueueAtClipEnd = 10000;

constexpr int idleDelay = 600;
int countIdleFrames = 0;

// The draws that pick an idle; on any other he looks around.
enum IdleDraw { kIdleRain, kIdleMask, kIdleShowOff, kIdleWave, kIdleTagAlong, kIdleDrawMask = 7 };

struct MovementClip {
    HeroAnimState state;
    int clip;
    int holdingClip;
    float speed = 1.0f;
};
constexpr MovementClip kStrafeLeft{StrafingLeft, kHeroClipStrafeLeft, kHeroClipStrafeLeftHolding};
constexpr MovementClip kStrafeRight{StrafingRight, kHeroClipStrafeRight, kHeroClipStrafeRightHolding};
constexpr MovementClip kBankLeft{BankingLeft, kHeroClipBankLeft, kHeroClipBankLeftHolding, kBankClipSpeed};
constexpr MovementClip kBankRight{BankingRight, kHeroClipBankRight, kHeroClipBankRightHolding, kBankClipSpeed};
constexpr MovementClip kForward{Flying, kHeroClipFly, kHeroClipFlyHolding};
constexpr MovementClip kBackward{FlyingBack, kHeroClipStrafeBack, kHeroClipStrafeBackHolding};

bool isHolding(const Instance* hero) { return hero->flags & kHeroFlagHolding; }

void play(Instance* hero, Hero& state, const MovementClip& movement) {
    state.animState = movement.state;
    blendHeroClip(hero, isHolding(hero) ? movement.holdingClip : movement.clip, movement.speed);
}

void hover(Instance* hero, Hero& state) {
    state.animState = Hovering;
    blendHeroClip(hero, kHeroClipHover);
    queueHeroClip(state, kHeroClipHover, Hovering, Hovering, kHoverRestart);
}

// He has learnt to flex once he has freed the strongman.
void showOff(Instance* hero) { blendHeroClip(hero, isQuestDone(kQuestJack) ? kHeroClipFlex : kHeroClipWave); }

void wearMask(Instance* hero) {
    // The mask would not fade with him near the lens.
    if (hero->alpha < dorrel_alpha) {
        showOff(hero);
        return;
    }
    createIdleMask(hero);
    blendHeroClip(hero, kHeroClipMask);
}

// The other idles let queueTimer run on as it was. This one sets it, so that hovering returns
// after 600 frames at the latest.
void lookAround(Instance* hero, Hero& state) {
    blendHeroClip(hero, kHeroClipLook);
    state.queueTimer = kLookAroundLimit;
    state.queuedSpeed = 1.0f;
}

void startIdle(Instance* hero, Hero& state) {
    const int draw = randInt() & kIdleDrawMask;
    // Full hands replace the draw with 7, which has no case, so he looks around. Draws of 5 and 6
    // end there as well: a random 13 gives 13 & 7 = 5.
    switch (isHolding(hero) ? kIdleDrawMask : draw) {
    case kIdleRain: createIdleRainyCloud(hero); break;
    case kIdleMask: wearMask(hero); break;
    case kIdleShowOff: showOff(hero); break;
    case kIdleWave: blendHeroClip(hero, kHeroClipWave); break;
    case kIdleTagAlong: blendHeroClip(hero, kHeroClipTagAlong); break;
    default: lookAround(hero, state); break;
    }
    // An idle counts as Hovering. The queue therefore finds the state it expects and goes back to
    // the hover clip, and chooseStillClip knows an idle by this state together with another clip.
    state.animState = state.queuedForState = state.queuedNextState = Hovering;
    state.queuedClip = kHeroClipHover;
}

void waitForIdle(Instance* hero, Hero& state) {
    // An idle under way is itself another clip, so the count starts again only when he is back in
    // the hover clip.
    if (hero->clip != kHeroClipHover) {
        countIdleFrames = 0;
        return;
    }
    // A frame with a button down still counts as 1, so the idle comes 599 frames after the last of
    // them.
    if (pad != 0) countIdleFrames = 0;
    if (++countIdleFrames < idleDelay) return;
    countIdleFrames = 0;
    startIdle(hero, state);
}

void chooseStillClip(Instance* hero, Hero& state) {
    if (state.animHold == 0 && state.animState != Hovering) hover(hero, state);
    // This also covers the look-around clip that runClipQueue starts for Hovering. A button or the
    // stick breaks either off.
    const bool idling = state.animState == Hovering && hero->clip != kHeroClipHover;
    if (idling && (pad != 0 || joinpad.analog != PadAxes{})) hover(hero, state);
}

void strafe(Instance* hero, Hero& state, const MovementClip& movement) {
    play(hero, state, movement);
    // A timer of 0 gets past the early return in runClipQueue, which then starts the clip and
    // clears animHold, provided he is still strafing to this side.
    queueHeroClip(state, movement.clip, movement.state, movement.state, kQueueNextFrame);
}

// Only one of the two sides waits for a hurt reaction to end.
void chooseStrafeClip(Instance* hero, Hero& state) {
    const float sideways = state.localSpeed.x;
    if (sideways > 0.0f && state.animHold == 0 && state.animState != StrafingLeft) {
        strafe(hero, state, kStrafeLeft);
    } else if (sideways < 0.0f && state.animState != StrafingRight) {
        strafe(hero, state, kStrafeRight);
    }
}

void chooseFlightClip(Instance* hero, Hero& state) {
    const float yawRate = state.turnRate.y;
    if (std::abs(yawRate) >= kBankingYawRate) {
        // With a hand full the clip never equals this one: the blend keeps restarting, and he barely leans.
        const MovementClip& bank = yawRate > 0.0f ? kBankLeft : kBankRight;
        if (hero->clip != bank.clip) play(hero, state, bank);
        return;
    }
    // z is not 0 here, as dorrelAnims comes this way only when its size exceeds that of x. A bank
    // has left its own state in animState, so the straight clip starts again once the turn eases
    // below 64.
    const MovementClip& straight = state.localSpeed.z > 0.0f ? kForward : kBackward;
    if (state.animHold == 0 && state.animState != straight.state) play(hero, state, straight);
}

}  // namespace

void dorrelAnims(Instance* hero) {
    Hero& state = record<Hero>(hero);
    waitForIdle(hero, state);

    const float sideways = std::abs(state.localSpeed.x);
    const float forward = std::abs(state.localSpeed.z);
    // Both speeds must be under 20 for him to count as still. With 30 sideways and 25 forward he
    // strafes, and a tie strafes too.
    if (sideways < kStillSpeed && forward < kStillSpeed) {
        chooseStillClip(hero, state);
    } else if (forward <= sideways) {
        chooseStrafeClip(hero, state);
    } else {
        chooseFlightClip(hero, state);
    }
}

void queueHeroClip(Hero& state, int clip, HeroAnimState forState, HeroAnimState nextState, int frames) {
    state.queuedClip = clip;
    state.queuedForState = forState;
    state.queuedNextState = nextState;
    state.queueTimer = frames;
    state.queuedSpeed = 1.0f;
}

void runClipQueue(Instance* hero) {
    Hero& state = record<Hero>(hero);
    if (state.queueTimer != 0) --state.queueTimer;
    if (state.queueTimer > 0 && !animFinished(hero)) return;

    // Tested before the states, so the queue is cleared whatever he is doing.
    if (state.queuedClip == kClearClipQueue) {
        state.queueTimer = kQueueNextFrame;
        state.queuedClip = 0;
        stopAnim(hero);
    } else if (state.animState == state.queuedForState) {
        state.animHold = 0;
        state.animState = state.queuedNextState;
        blendHeroClip(hero, state.queuedClip, state.queuedSpeed);
        // The entry stays in the queue. Unless another replaces it, the same clip is up again when
        // this one ends.
        state.queueTimer = kQueueAtClipEnd;
    } else {
        // The clip was meant for another motion: he hovers, and looks around unless something else comes first.
        state.animState = Hovering;
        // A bank may have left the speed at 1.2, and this path does not go through blendHeroClip,
        // which would set it.
        hero->animSpeed = 1.0f;
        playAnimBlend(hero, kHeroClipHover);
        state.animHold = 0;
        queueHeroClip(state, kHeroClipLook, Hovering, Hovering, kLookAroundDelay);
    }
}

/*
 * Turns the pad into the hero's speed and facing for one frame. dorrelFlyControls eases
 * state.localSpeed towards what the stick and trigger ask for and caps it, then levels his wings,
 * limits his climb, and either locks on to the marked point or turns by the stick. It does not
 * move him; the facing lives in dorMat, whose position is kept through each turn. Code that
 * changes an axis of dorMat directly calls straighten afterwards to make the axes square again.
 */
#include <cmath>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/settings.h"
#include "hero/animation.h"
#include "hero/comet.h"
#include "hero/flight.h"
#include "hero/homing_marker.h"
#include "hero/stats.h"
#include "world/camera/game_camera.h"

namespace {

constexpr float kCruiseLimit = 100.0f;
constexpr float kCometLimit = 160.0f;
constexpr float kIndoorCometLimit = 145.0f;
constexpr float kReverseLimit = 50.0f;
// Easing alone would creep towards the limit without quite arriving. With the cap he reaches 95 of
// 100 from rest in 59 frames at full throttle.
constexpr float kTopSpeedShare = 0.95f;  // of the limit

constexpr float kSpeedEase = 0.05f;
constexpr float kTurnEase = 0.07f;
constexpr float kYawGain = 1.6f;
constexpr float kDegreesPerRate = 0.01f;
constexpr float kSteepClimb = 0.75f;

// The lock-on's grip, 0 on a frame without one; and its last correction, which dies away afterwards.
float lockTargMult = 0.0f;
RwV3d lockAdd;

struct Layout {
    PadButton brake;
    PadButton comet;
    int fullTrigger;  // the reading that counts as 255
};

Layout currentLayout() {
    switch (g_currentControlConfig) {
    case kConfigLBoost: return {kPadX, kPadL, 200};
    case kConfigYBoost: return {kPadX, kPadY, 255};
    default: return {kPadY, kPadX, 255};
    }
}

float readThrottle(const Layout& layout) {
    if (pad & layout.brake) return -kReverseLimit;
    const int trigger = gActivePads[0] ? gActivePads[0]->triggerLeft : 0;
    // Clamping first keeps the result within 255. With a full reading of 200, 50 becomes 63, and
    // any reading from 79 up already gives the cruise limit.
    const int throttle = clampTo(trigger, 0, layout.fullTrigger) * 255 / layout.fullTrigger;
    return std::fmin(static_cast<float>(throttle), kCruiseLimit);
}

float readStick(PadAxis axis) { return static_cast<float>(deadspace(joinpad.analog[axis])); }

void capForwardSpeed(float& forward, float topSpeed) {
    if (forward <= topSpeed) {
        g_overrideTopSpeed = g_overrideDorrelComet = false;
    } else if (g_overrideTopSpeed) {
        // An override lets the excess stand until easing brings him under the cap, which clears
        // both flags. Without one, a hero leaving a comet at 152 is cut to 95 at once.
        g_overrideDorrelComet = true;
    } else {
        forward = topSpeed;
    }
}

// About an axis through the hero himself.
void turnAbout(RwV3d axis, float degrees) {
    // The rotation is about the world's origin and would swing his position round as well, so that
    // is put back afterwards.
    const RwV3d pos = dorMat.pos;
    RwMatrixRotate(dorMat, axis, degrees, RwCombine::PostConcat);
    dorMat.pos = pos;
}

// Squares dorMat up around its facing. He never flies upside down.
void straighten() {
    RwV3dNormalize(dorMat.at);
    RwV3dNormalize(dorMat.right);
    // The facing is the axis that stays; up and right give way to it.
    dorMat.up = unit(cross(dorMat.at, dorMat.right));
    dorMat.right = cross(dorMat.up, dorMat.at);
    if (dorMat.up.y < 0.0f) turnAbout(dorMat.at, 180.0f);
}

// Rolls him level, the faster the steeper he flies. He leans into a turn only while something pushes him.
void levelWings(Hero& state, float pushShare) {
    state.turnRate.z = 0.0f;
    // This reaches 1 once at.y is about 0.74. He then gets no lean, and right.y goes to 0 in a
    // single step instead of by a tenth of the gap.
    const float steepness = std::fmin(1.35f * std::abs(dorMat.at.y), 1.0f);
    const float lean = -pushShare * state.turnRate.y / 500.0f * (1.0f - steepness);
    dorMat.right.y += (lean - dorMat.right.y) * std::fmax(steepness, 0.1f);
    straighten();
    turnAbout(dorMat.right, -std::abs(lean));
}

void limitClimb(Hero& state) {
    const float excess = std::abs(dorMat.at.y) - kSteepClimb;
    if (excess <= 0.0f) return;
    state.turnRate.y *= 1.0f - excess;
    // An at.y of 0.87 is 0.12 too steep: the yaw rate keeps 88 percent, and at.y drops to about
    // 0.83 before straighten.
    dorMat.at.y -= dorMat.at.y * excess / 2.4f;
    straighten();
}

// Swings his facing towards the marked point, unless that would take too sharp or too steep a turn.
bool lockOn(Instance* hero, Hero& state) {
    const RwV3d* target = markedPoint(hero);
    if (!target) return false;

    // After a reset the first grip is only 0.015, and it then creeps towards 0.5, so the lock
    // takes hold softly.
    lockTargMult += 0.03f * (0.5f - lockTargMult);
    const RwV3d facing = unit(dorMat.at + (unit(*target - hero->pos) - dorMat.at) * lockTargMult);
    if (std::abs(facing.y) >= 0.9f || dot(facing, dorMat.at) <= 0.6f) return false;

    // Old turn rates must not swing him round again when the lock ends; turnFreely plays out
    // lockAdd instead.
    state.turnRate = {};
    lockAdd = facing - dorMat.at;
    dorMat.at = facing;
    straighten();
    return true;
}

void turnFreely(Hero& state, const RwV3d& wantedRate) {
    state.turnRate += (wantedRate - state.turnRate) * kTurnEase;
    // A rate of 100 is one degree per frame. Each turn reads its axis anew, since the one before
    // has moved it.
    turnAbout(dorMat.right, state.turnRate.x * kDegreesPerRate);
    turnAbout(dorMat.up, state.turnRate.y * kDegreesPerRate);
    turnAbout(dorMat.at, state.turnRate.z * kDegreesPerRate);

    lockAdd *= 0.95f;
    lockAdd.y *= 0.9f;
    dorMat.at += lockAdd;
    straighten();
}

}  // namespace

void dorrelFlyControls(Instance* hero) {
    Hero& state = record<Hero>(hero);
    const Layout layout = currentLayout();
    const bool steering = camMode[camActiveCamera] == kCameraFollow && dorrelStats.heldTimer < 1;
    const bool strafing = steering && (pad & kPadR);
    const float push = std::abs(state.impulse.z);
    const RwV2d stick{readStick(kAxisLeftX), readStick(kAxisLeftY)};

    const bool boosting = updateComet(hero, pad & layout.comet);
    const float limit = !boosting ? kCruiseLimit : level == kHouseLevel ? kIndoorCometLimit : kCometLimit;

    RwV3d wantedSpeed;
    // This sets the whole vector, so the forward speed has to be filled in after it.
    if (strafing) wantedSpeed = RwV3d{-stick.x, -stick.y, 0.0f} * ((limit - 0.5f * push) / limit);
    if (steering) wantedSpeed.z = boosting ? limit : readThrottle(layout);
    state.localSpeed += (wantedSpeed - state.localSpeed) * kSpeedEase;
    capForwardSpeed(state.localSpeed.z, kTopSpeedShare * limit);
    dorrelAnims(hero);

    levelWings(state, push / limit);
    limitClimb(state);
    if (!strafing || !lockOn(hero, state)) {
        // Any frame without a lock resets the grip. When he strafes without one, the wanted turn
        // is zero and his old rates die away.
        lockTargMult = 0.0f;
        turnFreely(state, steering && !strafing ? RwV3d{-stick.y, -kYawGain * stick.x, 0.0f} : RwV3d{});
    }
}

/*
 * Drives two parts that react to spirit blasts. The wheel spins freely when shot and slows down,
 * until the first floor is broken; after that it turns with the steering hero's hand. The rudder
 * is tilted further by each hit until it passes a limit, then tumbles away and is deleted. Both
 * use newBlast, so that a shot passing through counts once and not in every frame.
 */
#include "worlds/spirit/ship/steering.h"

#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "fx/shots/spirit_blast.h"
#include "hero/clips.h"
#include "hero/hero.h"
#include "hero/props.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kHatFrame = 32;
constexpr float kRudderLimit = 25.0f;

struct ShipWheel {
    float spinSpeed = 0.0f;  // degrees per frame
    InstanceRef lastBlast;
    int steerFrames = 0;
};

struct Rudder {
    float dropSpeed = 0.0f;
    InstanceRef lastBlast;
    int brokenFrames = 0;  // 0 while attached
};

// The blast within the radius, unless it was there in the last look too.
Instance* newBlast(Instance* self, float radius, InstanceRef& lastBlast) {
    Instance* blast = hitObjCodeSph(self, spiritBlastCode, radius);
    const bool isNew = blast != lastBlast;
    // Stored even when nothing was found. That forgets a shot that has left, and the next one then
    // counts as new.
    lastBlast = blast;
    return isNew ? blast : nullptr;
}

void spinFreely(Instance* self, ShipWheel& wheel) {
    if (self->visible && self->camDist < 4.0f && newBlast(self, self->radius, wheel.lastBlast)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundRudder, kPositional, 61, 4.0f, 1.5f);
        // A hit sets the speed and does not add to it. With the loss of 2 percent a frame, one hit
        // turns the wheel by about 10 / 0.02 = 500 degrees in all.
        wheel.spinSpeed = 10.0f;
    }
    self->angZ = posmod(self->angZ + wheel.spinSpeed, 360.0f);
    wheel.spinSpeed *= 0.98f;
    if (self->visible) posRotObject(self);
}

void followHand(Instance* self, ShipWheel& wheel) {
    if (dorrelInst->clip != kHeroClipSteer && dorrelInst->clip != kHeroClipSteerTalk) return;
    // The count goes on past 32, so the equality holds once and a single hat is made.
    if (++wheel.steerFrames == kHatFrame) createPirateHat();

    const RwV3d hand = bonePoint(dorrelInst, dorrelFrames[kHeroFrameCarry]) - self->pos;
    // With x before y, the angle is 0 when the hand is straight above the hub, and -90 when it is
    // level with it on the positive x side.
    self->angZ = -game::atan2f(hand.x, hand.y) * 180.0f / 3.1415927f;
    posRotObject(self);
}

void knock(Instance* self, Rudder& rudder, const Instance* blast) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundRudder, kPositional, 61, 4.0f, 4.0f);
    const float side = dot(blast->pos - self->pos, self->frame->matrix.right);
    self->angY = clampTo(self->angY + (side < 0.0f ? -5.0f : 5.0f), -kRudderLimit, kRudderLimit);
    self->angX -= 2.0f;
    // From an upright start at 0, five knocks bring the tilt to -10, which still holds, and the
    // sixth breaks the rudder off.
    if (self->angX >= -10.0f) return;

    // Any value above 0 sends rudderCode to tumble from the next frame on, so no more hits are
    // looked for.
    rudder.brokenFrames = 1;
    init_SoundFXCount(kBankSounds, self->pos, kSoundWoodCrash, kPositional, 79, 4.0f, 4.0f);
}

void tumble(Instance* self, Rudder& rudder) {
    self->angY += 2.0f;
    self->angX -= 2.0f;
    self->angZ += 2.0f;
    self->pos.y += rudder.dropSpeed;
    rudder.dropSpeed -= 0.002f;

    // The count starts at 1, so the whoosh comes in the ninth frame of the fall.
    if (++rudder.brokenFrames == 10) {
        const int pitch = naturalPitch(kBankSounds, kSoundMastWhoosh) - 800;
        init_SoundPitch(kBankSounds, self->pos, kSoundMastWhoosh, 46, pitch, 4.0f, 40.0f);
    }
    if (rudder.brokenFrames > 120) del_inst(self);
}

}  // namespace

void instSetup_ShipWheel(Instance* self) {
    self->code = shipWheelCode;
    self->angY = 0.0f;
    self->flags |= kFlagVisibilityTested;
}

void shipWheelCode(Instance* self) {
    auto& wheel = record<ShipWheel>(self);
    if (dorrelPuzzles.shipStage < kShipFirstFloorBroken) {
        spinFreely(self, wheel);
    } else {
        followHand(self, wheel);
    }
}

void instSetup_Rudder(Instance* self) {
    self->code = rudderCode;
    self->flags |= kFlagHomingTarget | kFlagVisibilityTested;
    lightMeOff(self);
}

void rudderCode(Instance* self) {
    if (dorrelPuzzles.shipStage != kShipKegs) return del_inst(self);

    auto& rudder = record<Rudder>(self);
    if (rudder.brokenFrames > 0) {
        tumble(self, rudder);
    } else if (self->camDist < 4.5f && self->visible) {
        if (const Instance* blast = newBlast(self, 0.5f * self->radius, rudder.lastBlast)) knock(self, rudder, blast);
    }
    posRotObject(self);
}

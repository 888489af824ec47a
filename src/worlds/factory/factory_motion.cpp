/*
 * Moves and turns the factory's machine parts. A part has a motion for its position and one for
 * its angles, each with its own progress from 0 to 1, but both share one drive, the share of full
 * speed that factoryObj_calcDrive works out from the state. To runs to an end and rests, Between
 * goes to and fro, Const keeps adding and Spaz shakes. As the state is shared too, a To motion
 * that ends also stops the other.
 */
#include "worlds/factory/factory_motion.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/factory_switch.h"

namespace {

using Type = FactoryMotion::Type;

constexpr float kDriveRate = 0.5f;  // per second
constexpr float kPistonEarshot = 5.0f;
constexpr float kShakeRange = 5.5f;

// True when that takes it past an end.
bool advance(FactoryMotion& motion, float drive) {
    // Over a duration of 2, a frame of 0.1 seconds at half drive adds 0.05 / 2 = 0.025 to the
    // progress.
    const float step = motion.dir * secondsPassed * drive;
    // A motion of no duration passes its end at the first step. A step of nothing over no duration would make the
    // progress, and so the pose, not a number: the part holds still instead.
    motion.progress += step == 0.0f && motion.duration == 0.0f ? 0.0f : step / motion.duration;
    // Exactly 0 or 1 is not past the end, so a part can start from either without stopping at
    // once.
    return motion.progress > 1.0f || motion.progress < 0.0f;
}

// Back onto the end that it has passed, facing the other.
void turnRound(FactoryMotion& motion) {
    const bool atFarEnd = motion.progress > 1.0f;
    motion.progress = atFarEnd ? 1.0f : 0.0f;
    motion.dir = atFarEnd ? -1.0f : 1.0f;
}

// The direction is already turned when the part rests, so the next drive takes it back the other
// way.
void stopAtEnd(FactoryObject& part, FactoryMotion& motion) {
    turnRound(motion);
    part.driveState = FactoryDrive::Resting;
    part.drive = 0.0f;
}

RwV3d poseOf(const FactoryMotion& motion) { return motion.from + (motion.to - motion.from) * motion.progress; }

RwV3d steadyStep(FactoryMotion& motion, float drive) {
    // With no duration the pace would be infinite: such a part stands still rather than leave for infinity.
    motion.progress = divideOrZero(secondsPassed * drive, motion.duration);
    return motion.to * motion.progress;
}

bool isPiston(const Instance* self) {
    return self->tocIndex == g_objTOC_findIndexForName("rpiston") ||
           self->tocIndex == g_objTOC_findIndexForName("lpiston");
}

void factoryObj_calcPosTypeTo(Instance* self, FactoryObject& part) {
    if (part.isResting()) return;
    if (advance(part.pos, part.drive)) {
        // It has to come before stopAtEnd, which sets the drive to 0 and would hold the angles
        // short of their end.
        factoryObj_calcRot(self);  // its last chance to arrive: the two motions stop together
        stopAtEnd(part, part.pos);
        if (part.pos.progress == 0.0f && part.parentSwitch == kSwitchHatch) endMachineScene();
    }
    self->pos = poseOf(part.pos);
}

void factoryObj_calcPosTypeBetween(Instance* self, FactoryObject& part) {
    // No test for rest is needed: a drive of 0 gives a step of 0, and the part stays where it is.
    if (advance(part.pos, part.drive)) {
        turnRound(part.pos);
        if (isPiston(self) && self->camDist <= kPistonEarshot)
            init_SoundFXCount(kBankSounds, self->pos, kSoundPiston, kPositional, 98, 1.0f, 3.0f);
    }
    self->pos = poseOf(part.pos);
}

void factoryObj_calcRotTypeTo(Instance* self, FactoryObject& part) {
    if (part.isResting()) return;
    if (advance(part.rot, part.drive)) stopAtEnd(part, part.rot);
    setAngles(self, poseOf(part.rot));
}

void factoryObj_calcRotTypeBetween(Instance* self, FactoryObject& part) {
    if (advance(part.rot, part.drive)) turnRound(part.rot);
    setAngles(self, poseOf(part.rot));
}

void factoryObj_calcRotTypeSpaz(Instance* self, FactoryObject& part) {
    if (self->camDist > kShakeRange || !self->visible) return;
    if (part.driveState == FactoryDrive::SpinningUp || part.driveState == FactoryDrive::Running) {
        // The direction drifts at random, so the shaking has no even rhythm. Passing an end sets
        // it back to 1 or -1.
        part.rot.dir += randOneNew() - 0.5f;
    } else {
        // Once the machine stops, the direction is kept negative, so the part goes back to its
        // starting angles.
        if (part.rot.dir > 0.0f) part.rot.dir = -part.rot.dir;
        if (part.isResting() && part.rot.progress > 0.0f) {
            // A resting part has no drive to get home with, so it is lent half, which lasts about
            // a second. If that falls short, the next rest lends it again.
            part.drive = 0.5f;
            part.driveState = FactoryDrive::WindingDown;
        }
    }
    factoryObj_calcRotTypeBetween(self, part);
}

// So that its next step takes it past that end.
void driveIntoEnd(FactoryObject& part, FactoryMotion& motion, MotionEnd end) {
    motion.progress = end == MotionEnd::To ? 1.0f : 0.0f;
    motion.dir = end == MotionEnd::To ? 1.0f : -1.0f;
    part.driveState = FactoryDrive::Running;
    part.drive = 1.0f;
}

}  // namespace

void factoryObj_calcDrive(FactoryObject& part) {
    switch (part.driveState) {
    case FactoryDrive::Off:
    case FactoryDrive::Resting: part.drive = 0.0f; break;
    case FactoryDrive::Running: part.drive = 1.0f; break;
    case FactoryDrive::SpinningUp:
        // From rest to full speed takes 2 seconds. A part told to spin up while winding down goes
        // on from the drive it has.
        part.drive += kDriveRate * secondsPassed;
        if (part.drive > 1.0f) {
            part.drive = 1.0f;
            part.driveState = FactoryDrive::Running;
        }
        break;
    case FactoryDrive::WindingDown:
        part.drive -= kDriveRate * secondsPassed;
        if (part.drive < 0.0f) {
            part.drive = 0.0f;
            part.driveState = FactoryDrive::Resting;
        }
        break;
    }
}

void factoryObj_calcPos(Instance* self) {
    auto& part = record<FactoryObject>(self);
    switch (part.pos.type) {
    case Type::To: factoryObj_calcPosTypeTo(self, part); break;
    case Type::Const: self->pos += steadyStep(part.pos, part.drive); break;
    case Type::Between: factoryObj_calcPosTypeBetween(self, part); break;
    // Shaking applies to angles only; a position of this type stays put.
    case Type::Spaz:
    case Type::None: break;
    }
}

void factoryObj_calcRot(Instance* self) {
    auto& part = record<FactoryObject>(self);
    switch (part.rot.type) {
    case Type::To: factoryObj_calcRotTypeTo(self, part); break;
    case Type::Const: setAngles(self, anglesOf(self) + steadyStep(part.rot, part.drive)); break;
    case Type::Between: factoryObj_calcRotTypeBetween(self, part); break;
    case Type::Spaz: factoryObj_calcRotTypeSpaz(self, part); break;
    case Type::None: break;
    }
}

// Puts a To motion at an end through its ordinary step, so that clamping, resting and turning
// round happen as if it had travelled there.
void factoryObj_restPosAt(Instance* self, MotionEnd end) {
    auto& part = record<FactoryObject>(self);
    driveIntoEnd(part, part.pos, end);
    factoryObj_calcPos(self);
}

void factoryObj_restRotAt(Instance* self, MotionEnd end) {
    auto& part = record<FactoryObject>(self);
    driveIntoEnd(part, part.rot, end);
    factoryObj_calcRot(self);
}

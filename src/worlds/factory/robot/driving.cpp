// The robot's tank picks places to go and drives there; the robot rides along.
#include "frame/audio/loop.h"
#include "frame/engine_utils.h"
#include "fx/effect_steps.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/collision/collision.h"
#include "worlds/factory/robot/steps.h"

namespace robot_boss {
namespace {

constexpr int kTargetTries = 20;
constexpr float kWanderReach = 5.0f;
constexpr float kBodyClearance = 0.48f;
constexpr float kArrivalRange = 0.1f;
constexpr float kTopSpeed = 0.01f;
constexpr float kSteering = 0.05f;
constexpr float kTreadOffset = 0.3f;  // from the middle, which is how far a radian's turn moves a tread

void rollOn(Instance* self, RobotBoss& robot, Instance* tank) {
    keepPlaying(tank->sound3d, kSoundTankLoop, tank->pos, 1.0f, 2.0f);
    const RwV3d at = tank->frame->matrix.at;
    const RwV3d toTarget = unit(robot.wanderTarget - tank->pos);
    // The speed falls with the angle to the target: full when facing it, half at 60 degrees and
    // none from 90 on, where the tank turns on the spot.
    const float move = kTopSpeed * std::fmax(dot(toTarget, at), 0.0f);
    const RwV3d heading = unit(at + (toTarget - at) * kSteering);
    tank->pos += heading * move;
    RwFrameLookAt(tank->frame, tank->pos, heading);

    // Rounding can bring the dot product of two unit vectors just above 1, for which acos gives
    // NaN.
    const float turn = std::acos(clampTo(dot(heading, at), -1.0f, 1.0f)) * kTreadOffset;
    robot.treadLeft.speed = move - turn;
    robot.treadRight.speed = move + turn;

    // The same step as the tank's, so that the two keep their places relative to each other.
    self->pos += heading * move;
    self->angY = game::atan2f(heading.x, heading.z) * kHeadingDegreesPerRadian;
    posRotObject(self);
}

}  // namespace

void chooseTarget(const Instance* self, RobotBoss& robot) {
    // Runs down even while the robot is busy, so a new target is picked as soon as it is free
    // again.
    --robot.wanderTimer;
    const bool busy = robot.introTimer != 0 || self->clip == kRobotGrabbing || self->clip == kRobotDying;
    if (busy || robot.wanderTimer > 0 || !robot.tank) return;

    const RwV3d from = robot.tank->pos;
    for (int i = 0; i < kTargetTries; ++i) {
        const RwV3d step{kWanderReach * randOnePMNew(), 0.0f, kWanderReach * randOnePMNew()};
        // The way must be clear for the tank, and there must be room for the body at the end of
        // it. If all the tries fail, the timer stays run out and the next call tries again.
        if (line_check(from, from + step) || sphere_check(self->pos + step, kBodyClearance)) continue;
        robot.wanderTarget = from + step;
        // 240 to 495 frames until the next choice, whether or not the tank has arrived by then.
        robot.wanderTimer = (randInt() & 255) + 240;
        return;
    }
}

void drive(Instance* self, RobotBoss& robot) {
    Instance* tank = robot.tank;
    if (!tank) return;
    // Grabbing is not among these: the tank still finishes its way during a grab, though
    // chooseTarget gives it no new one.
    const bool stalled = robot.introTimer != 0 || self->clip == kRobotStunned || self->clip == kRobotDying;
    if (!stalled && vecRange(tank->pos, robot.wanderTarget) > kArrivalRange) return rollOn(self, robot, tank);
    stopChannel(tank->sound3d);
    robot.treadLeft.speed = robot.treadRight.speed = 0.0f;
}

}  // namespace robot_boss

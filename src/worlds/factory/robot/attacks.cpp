// The robot's four attacks: lasers, guns, the grab beam and missiles.
#include "frame/audio/loop.h"
#include "frame/clock.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/shots/laser_beam.h"
#include "fx/shots/plane_gun.h"
#include "script/generic/bone_space.h"
#include "world/animation.h"
#include "world/sound_controllers.h"
#include "worlds/factory/robot/grab_beam.h"
#include "worlds/factory/robot/missile.h"
#include "worlds/factory/robot/steps.h"

namespace robot_boss {
namespace {

constexpr RwRGBA kLaserColour{0, 255, 0, 255};
constexpr int kLaserFrames = 600;  // at most: they end with the clip
// Four entries, to suit the `& 3` of the draw. The second sweep is in twice, so it comes up half
// the time.
constexpr RobotState kSweeps[] = {kRobotLaser1, kRobotLaser2, kRobotLaser3, kRobotLaser2};

// Leaves attackTimer alone: stepAttack ends this attack when the sweep's clip has finished.
void startLasers(Instance* self, RobotBoss& robot) {
    playAnimBlend(self, kSweeps[randInt() & 3]);
    fireLaserBeam(self, robot.laserEmitters[0], kLaserFrames, kLaserColour, -kLaserAlongRight, kLaserHums);
    fireLaserBeam(self, robot.laserEmitters[1], kLaserFrames, kLaserColour, kLaserAlongRight, kLaserHums);
}

void startGunBurst(Instance* self, RobotBoss& robot) {
    // Set by hand and not through playAnimBlend: here the clip is just the state that stepAttack
    // and aim go by. ceaseFire puts it back the same way.
    self->clip = kRobotGunBurst;
    robot.attackTimer = 180;
}

void startGrab(Instance* self, RobotBoss& robot) {
    playAnimBlend(self, kRobotGrabbing);
    robot.attackTimer = 400;
    robot.grabCaught = false;
    // The beam keeps pointers to these two fields, so both are set before it is fired. When it has
    // hurt the hero it zeroes the timer, and the next stepAttack lowers the arms.
    fireGrabBeam(self, robot.laserEmitters[0], &robot.attackTimer, &robot.grabCaught, -kLaserAlongRight, 0.05f, 4.0f);
}

void startSalvo(Instance* self, RobotBoss& robot) {
    self->clip = kRobotMissileSalvo;
    robot.attackTimer = 300;
}

// After an attack that had a clip of its own.
void lowerArms(Instance* self, RobotBoss& robot) {
    playAnimBlend(self, kRobotRoaming);
    pauseAttacks(robot);
    robot.gunPitch = robot.armYaw = 0.0f;
}

// After one that had none.
void ceaseFire(Instance* self, RobotBoss& robot) {
    self->clip = kRobotRoaming;
    pauseAttacks(robot);
}

void stepGunBurst(Instance* self, RobotBoss& robot) {
    // Fires in seven frames of eight on average, from either muzzle at random.
    if ((randInt() & 7) != 0) {
        keepPlaying(self->sound3d, kSoundRobotGun, self->pos, 1.0f, 2.0f);
        const RwMatrix muzzle = boneMatrix(self, robot.gunMuzzles[(randInt() & 1) == 0 ? 1 : 0]);
        firePlaneGun(muzzle.pos, muzzle.at, 0.1f, 0.01f);
    }
    if (--robot.attackTimer >= 1) return;
    // The gun's loop is held on the robot's own channel and has to be stopped by hand. takeBodyHit
    // does the same when a stagger cuts the burst short.
    stopChannel(self->sound3d);
    ceaseFire(self, robot);
}

void launchMissile(Instance* self, RobotBoss& robot) {
    RwFrame* front = robot.missileRailFront[robot.nextRail];
    RwFrame* back = robot.missileRailBack[robot.nextRail];
    // Goes through rails 0, 1, 2 and back to 0, and carries on from there in the next salvo.
    robot.nextRail = (robot.nextRail + 1) % 3;

    const RwV3d mouth = bonePoint(self, front);
    const RwV3d start = bonePoint(self, back);
    init_SoundFXCount(kBankSounds, self->pos, kSoundMissile, kPositional, 71, 1.0f, 2.0f);
    // The missile starts at the back of the rail and heads for the front, while the cloud below
    // bursts at the mouth.
    fireMissile(start, unit(mouth - start), self, front, back, 20, 0.05f, 0.001f);
    createExplosionCloud(mouth, 8, 0.02f);
}

void stepSalvo(Instance* self, RobotBoss& robot) {
    // Goes by the global frame count, one frame in 32, so the first launch can come up to 31
    // frames into the salvo.
    if ((framecnt & 31) == 0) launchMissile(self, robot);
    if (--robot.attackTimer < 1) ceaseFire(self, robot);
}

}  // namespace

// 30 to 157 frames.
void pauseAttacks(RobotBoss& robot) { robot.attackTimer = (randInt() & 127) + 30; }

// The timer runs down during the entrance too, but nothing starts until introTimer is 0. Once the
// timer is out, each call has a chance of one in 256, so the robot waits some 256 calls more on
// average. Being provoked skips both the timer and the draw, but not the entrance.
void considerAttack(Instance* self, RobotBoss& robot, bool provoked) {
    constexpr std::array kAttacks{startLasers, startGunBurst, startGrab, startSalvo};
    if (robot.attackTimer > 0) --robot.attackTimer;
    if (robot.introTimer != 0) return;
    if ((robot.attackTimer <= 0 && (randInt() & 255) == 7) || provoked) kAttacks[randInt() & 3](self, robot);
}

// Clips that are not listed have no attack to step, so a stagger ends an attack simply by changing
// the clip.
void stepAttack(Instance* self, RobotBoss& robot) {
    switch (self->clip) {
    case kRobotLaser1:
    case kRobotLaser2:
    case kRobotLaser3:
        if (animFinished(self)) lowerArms(self, robot);
        break;
    case kRobotGunBurst: stepGunBurst(self, robot); break;
    case kRobotGrabbing:
        if (--robot.attackTimer < 1) lowerArms(self, robot);
        break;
    case kRobotMissileSalvo: stepSalvo(self, robot); break;
    default: break;
    }
}

}  // namespace robot_boss

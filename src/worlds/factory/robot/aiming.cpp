// Turning the robot's body, guns and grabbing arm toward the hero, on top of its clip.
#include "enemies/common/bone_tilt.h"
#include "frame/maths.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "worlds/factory/robot/steps.h"

namespace robot_boss {
namespace {

constexpr int kBodyBone = 1;
constexpr int kGunBones[] = {47, 49};
constexpr int kGrabArmBone = 4;

constexpr float kLeastBend = 0.01f;
constexpr float kRelax = 0.95f;

// The way to the hero, within the plane of the bone's up and at vectors.
RwV3d heroBearing(const RwMatrix& bone) {
    const RwV3d toHero = unit(dorrelInst->pos - bone.pos);
    return unit(toHero - bone.right * dot(toHero, bone.right));
}

// -1..1: how far the hero is to the other side of `point` than `side` points, seen from above.
float sidewaysError(const RwV3d& point, const RwV3d& side) {
    return dot(unit(horizontal(point - dorrelInst->pos)), unit(horizontal(side)));
}

void turnBody(const Instance* self, RobotBoss& robot) {
    if (self->clip == kRobotGrabbing || self->clip == kRobotStunned) return;
    if (self->clip == kRobotDying) {
        robot.bodyYaw *= kRelax;
        return;
    }
    const float rate = self->clip == kRobotMissileSalvo ? 1.0f : 8.0f;
    robot.bodyYaw += rate * sidewaysError(self->pos, boneMatrix(self, robot.bodyBone).right);
}

void aimGuns(const Instance* self, RobotBoss& robot) {
    const RwMatrix muzzle = boneMatrix(self, robot.gunMuzzles[0]);
    robot.gunPitch = clampTo(robot.gunPitch + 4.0f * dot(muzzle.up, heroBearing(muzzle)), -27.0f, 50.0f);
}

// The emitter lies on its side: its at vector points up, and its up vector sideways.
void aimArm(const Instance* self, RobotBoss& robot) {
    const RwMatrix emitter = boneMatrix(self, robot.laserEmitters[0]);
    robot.armYaw = clampTo(robot.armYaw - dot(emitter.at, heroBearing(emitter)), -65.0f, 50.0f);
    robot.bodyYaw -= 4.0f * sidewaysError(emitter.pos, emitter.up);
}

}  // namespace

void bendBones(Instance* self, const RobotBoss& robot) {
    const auto bent = [](float angle) { return std::fabs(angle) > kLeastBend; };
    if (!bent(robot.bodyYaw) && !bent(robot.gunPitch) && !bent(robot.armYaw)) return;
    rotateBone(self, kBodyBone, kAxisY, -robot.bodyYaw);
    for (const int gun : kGunBones) rotateBone(self, gun, kAxisX, -robot.gunPitch);
    rotateBone(self, kGrabArmBone, kAxisY, -robot.armYaw);
}

void aim(const Instance* self, RobotBoss& robot) {
    turnBody(self, robot);
    if (self->clip == kRobotGunBurst) {
        aimGuns(self, robot);
    } else {
        robot.gunPitch *= kRelax;
    }
    if (self->clip != kRobotGrabbing) {
        robot.armYaw *= kRelax;
    } else if (!robot.grabCaught) {
        aimArm(self, robot);
    }
}

}  // namespace robot_boss

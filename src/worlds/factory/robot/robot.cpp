/*
 * Loads, sets up and runs the factory's boss, whose own data is a RobotBoss record on its
 * instance. Setup attaches frames to its bones and hangs the parts on them; destruction gives the
 * frames back. In between, robotBossCode takes the steps of a frame in a fixed order: movement and
 * entrance, then bones, aim and parts, then either the fight or the death. The order matters,
 * since later steps read the pose and the clip that earlier ones leave.
 */
#include "worlds/factory/robot/robot.h"

#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/settings.h"
#include "fx/objects/bone_boxes.h"
#include "fx/pickups/pickup.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/skeleton.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/sound_cues.h"
#include "worlds/carnival/jack/pickup_carrier.h"
#include "worlds/factory/robot/steps.h"

using namespace robot_boss;

namespace {

constexpr std::string_view kClipFolder = "MODELS/FACTORY/BADDIES/ROBOT/";

constexpr BoneBoxSpec kBoxes[] = {
    {"robcol01", 1},  {"robcol02", 18}, {"robcol03", 19}, {"robcol04", 21}, {"robcol05", 22}, {"robcol06", 25},
    {"robcol07", 26}, {"robcol08", 29}, {"robcol09", 30}, {"robcol10", 3},  {"robcol11", 4},  {"robcol12", 10},
    {"robcol13", 11}, {"robcol14", 6},  {"robcol15", 7},  {"robcol16", 14}, {"robcol17", 15}, {"robcol18", 0},
};

// From the middle of the world: the chutes that pickups fall from.
constexpr RwV3d kChutes[] = {{1.5f, 2.5f, 2.0f}, {-1.5f, 2.5f, -2.0f}, {1.5f, 2.5f, -2.0f}, {-1.5f, 2.5f, 2.0f}};

// Calls `visit` with each of the robot's bone frames and its bone's number.
template <typename Visit>
void forEachBone(RobotBoss& robot, Visit visit) {
    for (int rail = 0; rail < 3; ++rail) {
        // Back and front ends alternate from bone 33: rail 1 has its back at 35 and its front at
        // 36.
        visit(robot.missileRailBack[rail], 33 + 2 * rail);
        visit(robot.missileRailFront[rail], 34 + 2 * rail);
    }
    visit(robot.gunMuzzles[0], 48);
    visit(robot.gunMuzzles[1], 50);
    visit(robot.laserEmitters[0], 5);
    visit(robot.laserEmitters[1], 20);
    visit(robot.pilotSeat, 46);
    visit(robot.canopyMount, 44);
    visit(robot.weakPoint, 53);
    visit(robot.tankMount, 55);
    visit(robot.bodyBone, 1);
}

// Has a chance of 1 in 512 in a frame to send a pickup out of one of the four chutes.
void dropPickup() {
    if ((randInt() & 511) != 0) return;
    // Seven even shares counted up from kPickupFire; the clamp keeps a draw at the very top from
    // passing kPickupBounceShot.
    const int type = clampTo<int>(toInt(7.0f * randOneNew() + float{kPickupFire}), kPickupFire, kPickupBounceShot);
    // This draw is dropped rather than repeated, so some of the chances yield nothing.
    if (type == kPickupDoubleShot) return;

    const RwV3d chute = WorldMiddle + kChutes[randInt() & 3];
    Instance* carrier = instanceAt(init_inst(chute, kUntyped, InstanceKind::Code, pickupCarrierCode));
    if (!carrier) return;
    // The goal lies one to three units below the chute and up to half a unit aside.
    const RwV3d drop{0.5f * randOnePMNew(), -2.0f * randOneNew() - 1.0f, 0.5f * randOnePMNew()};
    record<PickupCarrier>(carrier) = {.lingerFrames = 920, .travelFrames = 120, .goal = chute + drop};
    loadPickupCarrier(carrier, type);
}

// The body hit comes first because its result is what provokes an attack. The clip is read after
// the damage steps, so a change they make already counts in this frame. An attack begun by
// considerAttack gets its first step at once.
void fight(Instance* self, RobotBoss& robot) {
    const bool provoked = takeBodyHit(self, robot);
    stepStun(self, robot);
    takeWeakPointHit(self, robot);
    dropPickup();
    if (self->clip == kRobotRoaming) considerAttack(self, robot, provoked);
    stepAttack(self, robot);
}

}  // namespace

void dffSetup_robotBoss(int catalogueIndex) {
    // A clip's place in this list is its number in RobotState, so the two must keep the same
    // order. The idle clip is repeated to fill places 10 and 11, the gun burst and the missile
    // salvo.
    loadEnemyClips(catalogueIndex, kClipFolder,
                   {{"idle.ska"},
                    {"death.ska", kPlaysOnce},
                    {"gethit.ska", kPlaysOnce},
                    {"intro.ska", kPlaysOnce},
                    {"stunned.ska", kPlaysOnce},
                    {"stunrec.ska", kPlaysOnce},
                    {"grab.ska", kPlaysOnce},
                    {"laser01.ska", kPlaysOnce},
                    {"laser02.ska", kPlaysOnce},
                    {"laser03.ska", kPlaysOnce},
                    {"idle.ska", kPlaysOnce},
                    {"idle.ska", kPlaysOnce}});
    // These stand in the order of PilotClip.
    loadEnemyClips(g_objTOC_loadDffByName("robotPilot"), kClipFolder,
                   {{"pdrive.ska"},
                    {"plook.ska"},
                    {"pangry.ska", kPlaysOnce},
                    {"pgethit.ska", kPlaysOnce},
                    {"ptalk.ska", kPlaysOnce}});
    for (const char* model : {"canopy", "tank", "treadL", "treadR", "missile"}) g_objTOC_loadDffByName(model);
}

void instSetup_robotBoss(int slot) {
    Instance* self = &inst[slot];
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
    self->destroyCode = robotBossDestroy;
    self->code = robotBossCode;
    self->animSpeed = 1.0f;
    self->alpha = 255;
    self->pos.y = get_hi(self->pos) + 0.5f;
    posRotObject(self);

    auto& robot = record<RobotBoss>(self);
    robot.hitPoints = HARD_DIFFICULTY ? kRobotHardHitPoints : kRobotHitPoints;

    playAnim(self, kRobotRoaming);
    // The frames are attached before updateBones, and the parts are created after it, as
    // createPart takes its positions from the bones.
    forEachBone(robot, [&](RwFrame*& frame, int bone) { frame = attachFrameToBone(self, bone); });
    if (self->hierarchy) RpHAnimHierarchyAttach(self->hierarchy);
    updateBones(self);

    self->flags |= kFlagHomingTarget;
    createParts(self, robot);
    setupBoneCollisionBoxes(self, kBoxes);
    self->soundSet = kCuesRobotBoss;
}

void robotBossCode(Instance* self) {
    auto& robot = record<RobotBoss>(self);
    // Without a hero the whole frame is skipped, timers included.
    if (!dorrelInst) return;
    spark(self, robot);
    if (!robot.platform.wasSet()) findPlatform(robot);
    chooseTarget(self, robot);
    drive(self, robot);
    if (robot.platform && robot.introTimer != 0) {
        // With the lift's trigger flag set, waitForPilot ends the frame here, so the bones, parts
        // and fight below do not run. While the robot is still rising they do.
        if (robot.platform->flags & kFlagTrigger) return waitForPilot(self, robot);
        rise(self, robot);
    }

    updateBones(self);
    bendBones(self, robot);
    aim(self, robot);
    // The parts go last, to take the bones as this frame leaves them; any earlier they would trail
    // behind the body.
    moveParts(self, robot);
    // White is restored once, as the timer goes from 1 to 0; at 0 the colour is left alone.
    if (robot.flashTimer > 0 && --robot.flashTimer == 0) colour_object(self, 255, 255, 255);

    // A dying robot takes no more hits, starts no attacks and drops no pickups.
    if (self->clip == kRobotDying) {
        stepDying(self, robot);
    } else {
        fight(self, robot);
    }
}

void robotBossDestroy(Instance* self) {
    // Walks the same list as the setup, so a bone added to forEachBone is both attached and
    // detached.
    forEachBone(record<RobotBoss>(self), [&](RwFrame*& frame, int) { detachFrameFromBone(self, frame); });
}

// The robot's ride up on the lift, and its wait while the pilot has his say.
#include <utility>

#include "frame/audio/loop.h"
#include "fx/effect_steps.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/weapons.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/factory/robot/steps.h"

namespace robot_boss {
namespace {

constexpr float kLiftSpeed = 0.002f;
constexpr float kHeightOnLift = 0.62f;
constexpr int kUnfoldFrames = 240;  // the last of the ride

void soundAlarm(Instance* self, RobotBoss& robot) {
    // Clears the flag as it reads it, so the hydraulics sound once though this runs every frame of
    // the ride.
    if (std::exchange(robot.riseSoundArmed, false)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundHydraulics, kPositional, 80, 1.0f, 2.0f);
    }
    // In force to the end of the function, so it covers the two loops but not the sound above. The
    // loops have a channel each, and arrive stops both.
    const ScopedSoundVolume unducked(FX_ORIGINAL_VOLUME);
    keepPlaying(robot.riseSound, kSoundAlarm, self->pos, 1.0f, 2.0f);
    keepPlaying(self->sound3d, kSoundPlatformLoop, self->pos, 1.0f, 2.0f);
}

void showFanBeams() {
    for (const char* type : {"fanbeam", "fanprt"}) {
        for (Instance* beam : instancesOfType(type)) beam->alpha = 64;
    }
}

void arrive(Instance* self, RobotBoss& robot) {
    robot.platform->flags |= kFlagTrigger;
    // rise has just counted this down to 0, which would mean that the entrance is over. At 1 it
    // still holds back attacks and driving, until waitForPilot clears it.
    robot.introTimer = 1;
    if (robot.pilot) robot.pilot->code = npcCode;
    if (std::exchange(robot.landSoundArmed, false)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundPlatformStop, kPositional, 102, 1.0f, 2.0f);
    }
    stopChannel(robot.riseSound);
    stopChannel(self->sound3d);
    showFanBeams();
}

}  // namespace

void findPlatform(RobotBoss& robot) {
    const auto platforms = instancesOfType("bplat");
    // Without a platform there is no ride, and the hero is not made to wait.
    if (platforms.empty()) return;
    robot.platform = platforms.front();
    lightMeOff(robot.platform);
    setAtomicFlags(robot.platform, kAtomicRender | kAtomicCollisionTest);

    globalTomAnim_playLabel("robot_rising");
    // His comet and any charge are broken off before his code is swapped for the waiting one.
    dorrel_abortComet();
    dorrel_abortSpiritBlastCharge();
    dorrelInst->code = playerWaitCode;
}

// Needs the platform that findPlatform has stored.
void rise(Instance* self, RobotBoss& robot) {
    Instance* platform = robot.platform;
    soundAlarm(self, robot);
    platform->pos.y += kLiftSpeed;
    posRotObject(platform);
    // The clip is tested as well, so that the blend starts once and not in every one of the last
    // frames.
    if (robot.introTimer < kUnfoldFrames && self->clip != kRobotRising) playAnimBlend(self, kRobotRising);
    if (--robot.introTimer == 0) arrive(self, robot);

    const RwV3d onLift = platform->pos + kAxisY * kHeightOnLift;
    // The target moves by as much as the robot does, so this has to come before its position is
    // overwritten.
    robot.wanderTarget += onLift - self->pos;
    self->pos = onLift;
    posRotObject(self);
}

void waitForPilot(Instance* self, RobotBoss& robot) {
    if (questNum == kPhaseFirstQuest) {
        playAnimBlend(self, kRobotRoaming);
        // A short pause before the first attack can be drawn.
        robot.attackTimer = 30;
        robot.introTimer = 0;
    }
    // The canopy is placed by a bone, so the bones are brought up to date first.
    updateBones(self);
    follow(self, robot.canopy, robot.canopyMount);
}

}  // namespace robot_boss

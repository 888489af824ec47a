// What the hero's shots do to the robot: the stagger, the stun that bares its weak point, and its end.
#include <utility>

#include "frame/level_request.h"
#include "frontend/dialogue.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "hero/clips.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/speaker.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/parking.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/factory/robot/steps.h"
#include "worlds/factory/surface_electricity.h"

namespace robot_boss {
namespace {

constexpr int kSparkBones[] = {52, 54, 34, 36, 38, 46, 47, 49, 18, 19, 3, 4};

constexpr int kFlashFrames = 4;
constexpr int kOpenWhileRecovering = 60;  // frames
constexpr float kWeakPointRadius = 0.05f;

// Values of g_levelChanged, which counts the ending down.
constexpr int kEndingFrames = 540;
// With 540 frames in all, the robot burns for 240 before the scene starts.
constexpr int kWinSceneAt = 300;

constexpr int kHeroWinLine = 2;
constexpr int kCueVictory = 1;

void flash(Instance* self, RobotBoss& robot, RwRGBA colour, int pilotClip) {
    robot.flashTimer = kFlashFrames;
    colour_object(self, colour.red, colour.green, colour.blue);
    // A pilot who is already playing the clip is left alone, so that quick hits do not keep
    // restarting it.
    if (robot.pilot && robot.pilot->clip != pilotClip) playAnimBlend(robot.pilot, pilotClip);
}

void setHomingTarget(Instance* object, bool on) {
    object->flags = on ? object->flags | kFlagHomingTarget : object->flags & ~kFlagHomingTarget;
}

void showMarker(const RobotBoss& robot, bool shown) {
    if (!robot.weakMarker) return;
    setHomingTarget(robot.weakMarker, shown);
    // Hidden by its alpha and not deleted, as the marker is needed again at the next stun.
    for (Particle& glare : liveParticles(robot.weakMarker)) glare.rgba.alpha = shown ? 255 : 0;
}

// While the weak point is bare, the body takes no hits.
void bareWeakPoint(Instance* self, const RobotBoss& robot, bool bare) {
    showMarker(robot, bare);
    // The homing flag changes places between body and marker, so that shots seek whichever of them
    // can be hurt.
    setHomingTarget(self, !bare);
    setAtomicFlags(self, bare ? kAtomicRender : kAtomicRender | kAtomicCollisionTest);
}

// attackTimer serves here as the time for which the weak point stays bare. The point closes when
// that runs out or when the clip ends, whichever is first; the second call covers a clip shorter
// than the 60 frames. pauseAttacks then gives the timer back to the attacks.
void recover(Instance* self, RobotBoss& robot) {
    if (robot.attackTimer > 0 && --robot.attackTimer == 0) bareWeakPoint(self, robot, false);
    if (!animFinished(self)) return;
    playAnimBlend(self, kRobotRoaming);
    pauseAttacks(robot);
    bareWeakPoint(self, robot, false);
}

// Entries can be null, so callers test each one. The canopy is left out, and burnUp fades it
// separately.
std::array<Instance*, 5> solidParts(Instance* self, const RobotBoss& robot) {
    return {self, robot.pilot, robot.tank, robot.treadLeft.model, robot.treadRight.model};
}

void startDying(Instance* self, const RobotBoss& robot) {
    playAnimBlend(self, kRobotDying);
    // Starts the countdown that stepDying watches for the win scene.
    g_levelChanged = kEndingFrames;
    showMarker(robot, false);
    for (Instance* part : solidParts(self, robot)) {
        if (!part) continue;
        setAtomicFlags(part, 0);
        part->renderMode = RenderMode::Blended;
        // The fade starts from full, whatever the parts had before.
        part->alpha = 255;
    }
}

void fade(Instance* part) {
    // Stops at 1, which spark and stepDying take as burnt out.
    if (part && part->alpha > 1) --part->alpha;
}

void burnUp(Instance* self, const RobotBoss& robot) {
    // The explosions thin out as the robot fades: about one frame in two at alpha 255, one in
    // eight at 64.
    if ((randInt() & 511) < self->alpha) {
        const RwV3d point = self->pos + RwV3dCreateRandPointInSph(0.6f);
        createExplosionCloud(point, 16, 0.04f);
        // Up to 400 either way from the sample's own pitch, so that the bursts do not all sound
        // alike.
        const int pitch = naturalPitch(kBankSounds, kSoundCannonFire) + toInt(800.0f * randOneNew() - 400.0f);
        init_SoundPitch(kBankSounds, point, kSoundCannonFire, 82, pitch, 1.0f, 1.0f);
    }
    for (Instance* part : solidParts(self, robot)) fade(part);
    fade(robot.canopy);
}

void playWinScene(Instance* hero) {
    hero->flags |= kFlagSpeaking;
    // Both are set, so that going back to the saved code also leaves him waiting.
    hero->code = hero->savedCode = playerWaitCode;
    playAnimBlend(hero, kHeroClipVictory);
    record<Speaker>(hero).animStep = 0;
    g_charDialogs.currentLine = kHeroWinLine;
    dorrelMatrix_vectorsToAngles();
    globalTomAnim_playLabel("win");
    // The next level is named now, while g_levelChanged still has 300 frames to count.
    newlevel = kHouseLevel;
    dorrelPuzzles.done |= kQuestRobot;
}

}  // namespace

// The fewer quarters of its health are left, the more sparks, and the more often.
void spark(Instance* self, const RobotBoss& robot) {
    if (robot.hitPoints < 0 || self->alpha <= 1) return;
    // Rounds down, so 2 means at least half but less than three quarters. That gives one arc in
    // one call of 512 on average; 1 gives two arcs in one of 256, and 0 gives three in one of 128.
    const int quarters = 4 * robot.hitPoints / kRobotHitPoints;
    if (quarters > 2 || randInt() % (128 << quarters) != 0) return;
    init_SoundFXCount(kBankSounds, self->pos, kSoundShock, kPositional, 42, 1.0f, 2.0f);
    for (int i = quarters; i < 3; ++i) createSurfaceElectricity(self, kSparkBones);
}

// Wears down the stagger points and leaves hitPoints alone; those are lost through the weak point.
// The hit is cleared before the stun is tested, so one that lands during a stun is dropped and
// does not count later. Returns whether a hit was taken.
bool takeBodyHit(Instance* self, RobotBoss& robot) {
    if (!std::exchange(self->hitLink, nullptr) || self->clip == kRobotStunned) return false;
    flash(self, robot, {255, 0, 0}, kPilotClipAngry);
    robot.staggerPoints -= self->hitTimer;  // where its boxes leave the damage
    // Reaching exactly 0 is not enough. The points are refilled at once, ready for the next
    // stagger.
    if (robot.staggerPoints < 0) {
        // The stagger may have cut off a gun burst, whose loop is on this channel.
        stopChannel(self->sound3d);
        playAnimBlend(self, kRobotHit);
        robot.staggerPoints = kRobotStaggerPoints;
        robot.gunPitch = robot.armYaw = 0.0f;
    }
    return true;
}

// A stagger leads from hit to stunned to recovering and then back to roaming, each step waiting
// for the clip before it to finish. The weak point is bared as the stun begins and stays so into
// the recovery.
void stepStun(Instance* self, RobotBoss& robot) {
    if (self->clip == kRobotHit && animFinished(self)) {
        playAnim(self, kRobotStunned);
        bareWeakPoint(self, robot, true);
    } else if (self->clip == kRobotStunned && animFinished(self)) {
        playAnim(self, kRobotRecovering);
        robot.attackTimer = kOpenWhileRecovering;
    } else if (self->clip == kRobotRecovering) {
        recover(self, robot);
    }
}

void takeWeakPointHit(Instance* self, RobotBoss& robot) {
    // The same span in which stepStun and recover keep the point bare: the whole stun, and the
    // recovery until its timer runs out.
    const bool bare = self->clip == kRobotStunned || (self->clip == kRobotRecovering && robot.attackTimer > 0);
    if (!bare || !robot.weakMarker) return;
    const RwV3d point = bonePoint(self, robot.weakPoint);
    const int damage = hitByDorrelWeapons(point, robot.weakMarker, kWeakPointRadius);
    if (damage == 0) return;

    createExplosionCloud(point, 32, 0.1f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 2.0f, 5.0f);
    flash(self, robot, {0, 255, 0}, kPilotClipHit);
    // Just the hit that brings the health from above 0 to 0 or less starts the ending.
    if (robot.hitPoints <= 0) return;
    robot.hitPoints -= damage;
    if (robot.hitPoints <= 0) startDying(self, robot);
}

void stepDying(Instance* self, const RobotBoss& robot) {
    if (self->alpha > 1) burnUp(self, robot);
    // An exact match, so that the scene starts once, as the countdown passes this value.
    if (g_levelChanged == kWinSceneAt) playWinScene(dorrelInst);
    if (g_setMe == kCueVictory) questNum = kPhaseSecondQuest;
}

}  // namespace robot_boss

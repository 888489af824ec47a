/*
 * Runs the captain from hidden talker to boss fight to the hero's taking of the ship.
 * captain.state is the index of a step in a fixed round: each walk, throw or shot moves it on when
 * done, and Restart sends it back to 0. Two special values, staggered and dying, are caught before
 * the table is read. hurtPirateCaptain sets them, so a hit breaks off whatever step was under way.
 * Timers and clip times sit in the Walker record, the rest in PirateCaptain.
 */
#include "enemies/pirate_captain.h"

#include "enemies/captain_keg.h"
#include "enemies/common/bone_tilt.h"
#include "enemies/common/contact.h"
#include "enemies/common/path_start.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/settings.h"
#include "fx/shots/enemy_bullet.h"
#include "hero/clips.h"
#include "hero/companions/character_setup.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/parking.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/power_bar.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sprite_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"

namespace {

constexpr int kHitPoints = 12;
constexpr int kKegDamage = 3;
constexpr float kWalkSpeed = 0.007f;
constexpr float kStepLength = 0.002f;
constexpr float kBodyRadius = 0.12f;

// Stands in `clip` after a step, so that the next one starts its clip afresh even if it is the same.
constexpr int kClipSpent = 20;

enum Node { kNodeHips = 1, kNodeGunArm = 14, kNodeMuzzle = 17, kNodeHook = 22, kNodeHead = 23 };

enum class Action { Walk, Throw, Shoot, Restart };

struct Step {
    Action action;
    std::string_view waypoint = {};
    CaptainClip clip = kCaptainClipIdle;
};

constexpr Step kToLeft{Action::Walk, "AI Node11", kCaptainClipStepLeft};
constexpr Step kToMiddle{Action::Walk, "AI Node09", kCaptainClipStepRight};
constexpr Step kToRight{Action::Walk, "AI Node10", kCaptainClipStepRight};
constexpr Step kThrow{Action::Throw};
constexpr Step kShoot{Action::Shoot};
constexpr Step kRestart{Action::Restart};

// Moving entries shifts what kFirstStep and kStepAfterStagger point at, now a throw and a shot. A
// Restart has to close the round, or the index would run off the end.
constexpr Step kRound[] = {
    kToLeft, kThrow,    kThrow, kThrow, kShoot,  kToMiddle, kThrow, kToRight, kShoot,   kThrow,
    kToLeft, kToMiddle, kShoot, kShoot, kToLeft, kThrow,    kThrow, kToRight, kRestart, kRestart,
};
constexpr int kFirstStep = 1;
constexpr int kStepAfterStagger = 4;

// A step whose waypoint the level lacks is over at once.
void walk(Instance* self, PirateCaptain& captain, const Step& step) {
    const RwV3d before = self->pos;
    const AiPathNode* node = findWaypoint(step.waypoint);
    const RwV3d goal = node ? node->position : before;

    RwV3d direction = horizontal(goal - self->pos);
    // RwV3dNormalize returns the length from before, so one call gives distance and direction. At
    // 0.007 a frame, 0.7 takes about 100 frames; a rest shorter than one step is closed by the
    // snap below, which keeps his own height.
    if (RwV3dNormalize(direction) >= kWalkSpeed) {
        self->pos += direction * kWalkSpeed;
    } else {
        self->pos = {goal.x, self->pos.y, goal.z};
        ++captain.state;
    }
    matchClipToStride(self, before, kStepLength);

    if (self->clip != step.clip) {
        stopAnim(self);
        playAnim(self, step.clip);
        captain.eventFired = false;
    }
    tilt2Face(self, kNodeHead, kAxisX);
}

// The clip's time runs down to the moment of the throw or shot, not to the clip's end.
void startEventClip(Instance* self, PirateCaptain& captain, CaptainClip clip) {
    cutToClip(self, clip, record<Walker>(self).clipTimes[clip]);
    captain.eventFired = false;
}

void markEventFired(Instance* self, PirateCaptain& captain) {
    // Keeps the timer from reaching 0 again before the clip is over, which would set off the event
    // twice.
    record<Walker>(self).timer = kLongTimer;
    captain.eventFired = true;
}

void endStep(Instance* self, PirateCaptain& captain) {
    self->clip = kClipSpent;
    ++captain.state;
}

void throwKeg(Instance* self, PirateCaptain& captain) {
    if (self->clip != kCaptainClipHook) startEventClip(self, captain, kCaptainClipHook);

    if (record<Walker>(self).timer <= 0.0f && captain.kegSlot) {
        fireCarryKeg(captain.kegSlot);
        // An empty slot is what lets rearmPirateCaptain make the next keg once the clip ends.
        captain.kegSlot = {};
        markEventFired(self, captain);
    }
    if (animFinished(self)) {
        endStep(self, captain);
        rearmPirateCaptain(self);
    }
    tilt2Face(self, kNodeHook, kAxisY);
    tilt2Face(self, kNodeHead, kAxisX);
}

void fireBuckshot(Instance* self, const PirateCaptain& captain) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundPistol, kPositional, 59, 2.0f, 5.5f);
    createBuckShot(kSpriteGreyBall, self, captain.gunFrame, 8, 14, {146, 150, 157, 255}, 0.03f, 2.0f);
}

void shoot(Instance* self, PirateCaptain& captain) {
    auto& walker = record<Walker>(self);
    if (self->clip != kCaptainClipShoot) startEventClip(self, captain, kCaptainClipShoot);

    if (walker.timer <= 0.0f) {
        // Out of sight he goes through the motion without firing.
        if (cansee(self, dorrelInst)) fireBuckshot(self, captain);
        markEventFired(self, captain);
    }
    if (animFinished(self)) {
        // 101 of 256 values end the step, about 39 percent; otherwise he shoots again, so a step
        // averages some 2.5 shots.
        if ((randInt() & 0xFF) < 101) {
            endStep(self, captain);
        } else {
            startEventClip(self, captain, kCaptainClipShoot);
            self->animSpeed = 2.0f;
            // The clip now runs twice as fast, so its event comes in half the time: 0.7 becomes
            // 0.35.
            walker.timer *= 0.5f;
        }
    }
    tilt2Face(self, kNodeGunArm, kAxisY);
    tilt2Face(self, kNodeHead, kAxisX);
}

void fight(Instance* self, PirateCaptain& captain) {
    if (captain.state == kCaptainStaggered) {
        if (!animFinished(self)) return;
        // He takes up the round at the shot in place 4, whatever step he was hit in.
        captain.state = kStepAfterStagger;
        self->hitLink = nullptr;
        return;
    }

    const Step& step = kRound[captain.state];
    switch (step.action) {
    case Action::Walk: walk(self, captain, step); break;
    case Action::Throw: throwKeg(self, captain); break;
    case Action::Shoot: shoot(self, captain); break;
    case Action::Restart: captain.state = 0; break;
    }
}

void handShipToHero() {
    for (Instance* skiff : instancesOfType("skiff")) {
        if (skiff->atomic) skiff->atomic->flags |= kAtomicRender;
    }
    dorrelMatrix_vectorsToAngles();
    globalTomAnim_playLabel("win1");
    playAnimBlend(dorrelInst, kHeroClipSteer);
    // Both are set, so that going back to the saved code does not take him out of waiting.
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
}

void die(Instance* self, PirateCaptain& captain) {
    if (animFinished(self)) {
        // Called each frame until it deletes him; that frame, and no other, hands over the ship.
        fadeDelCode(self, 5);
        if (!isAlive(self)) handShipToHero();
    }
    dropInstance(captain.kegSlot);
}

// Green is untouched, so 0 tints him green and 255 undoes it.
void setRedAndBlue(Instance* self, std::uint8_t value) { self->tint.red = self->tint.blue = value; }

}  // namespace

void dffSetup_pirateCaptain(int tocIndex) {
    loadEnemyClips(tocIndex, "MODELS/SPIRIT/baddies/captain/",
                   {{"die.ska", kPlaysOnce},
                    {"idle.ska"},
                    {"talk01.ska", kPlaysOnce},
                    {"shoot.ska", kPlaysOnce},
                    {"stepl.ska"},
                    {"stepr.ska"},
                    {"gethit.ska", kPlaysOnce},
                    {"hook.ska", kPlaysOnce},
                    {"talk02.ska", kPlaysOnce}});
    g_objTOC_loadDffByName("carrykeg");
}

void scriptExe_setupAs_pirateCaptain(Instance* self) {
    self->soundSet = kCuesPirateCaptain;
    setup_npc(self->index, 1);
    // No code and no render flag: he stays hidden and still until wakePirateCaptain, and
    // instSetup_pirateCaptain later starts the fight.
    self->code = nullptr;
    setAtomicFlags(self, 0);
    self->destroyCode = free_IDT_PATH_START_code;
    record<Talker>(self).talkRadius = 3.0f;
    floorCode(self);
    skipIfGiven(kQuestShip);
}

void wakePirateCaptain(Instance* self) {
    self->code = npcCode;
    showAsEnemy(self);
    playAnim(self, kCaptainClipIdle);
}

void instSetup_pirateCaptain(int slot) {
    Instance* self = &inst[slot];
    // Times in loading order: the fourth, 0.7, is the shot's and the eighth, 0.6, the hook's.
    auto& walker = setUpWalker(self, {0.62f, 0.0f, kLongTimer, 0.7f, kLongTimer, kLongTimer, kLongTimer, 0.6f, 0.0f});
    walker.boneFrameB = attachFrameToBone(self, kNodeHips);
    record<SoundCues>(self) = {.nextFoot = Foot::Left};

    auto& captain = record<PirateCaptain>(self) = {};
    captain.state = kFirstStep;
    captain.handFrame = attachFrameToBone(self, kNodeHook);
    captain.gunFrame = attachFrameToBone(self, kNodeMuzzle);

    self->code = pirateCaptainCode;
    // Replaces the plain path cleanup, because there are now three bone frames to detach.
    self->destroyCode = del_pirateCaptain;
    self->flags |= kWalkerFlagArrived;
    rearmPirateCaptain(self);

    captain.hitPoints = HARD_DIFFICULTY ? 2 * kHitPoints : kHitPoints;
    // The bar is given the address, not the number, so later changes to the field can reach it.
    initPowerBar(self, &captain.hitPoints, 0, 0.0f, 1.0f);
}

void pirateCaptainCode(Instance* self) {
    auto& captain = record<PirateCaptain>(self);
    // The first test keeps the colour from being reset each frame: a count of 5 restores it on the
    // fifth.
    if (captain.flashCount > 0 && --captain.flashCount == 0) setRedAndBlue(self, 255);

    updateBones(self);
    lowerTimer(self, record<Walker>(self));
    // Leaves before the turn, the round and the push, so a dying captain neither follows nor
    // blocks the hero.
    if (captain.state == kCaptainDying) return die(self, captain);

    self->angY = yawOf(-unit(horizontal(self->pos - dorrelInst->pos)));
    fight(self, captain);

    if (!self->visible) return;
    pushOutOfBody(dorrelInst->pos, self, kBodyRadius);
    posRotObject(self);
}

void del_pirateCaptain(Instance* self) {
    auto& captain = record<PirateCaptain>(self);
    detachFrameFromBone(self, record<Walker>(self).boneFrameB);
    detachFrameFromBone(self, captain.handFrame);
    detachFrameFromBone(self, captain.gunFrame);
    free_IDT_PATH_START_code(self);
}

// He dies with the short grunt and takes a wound with the long howl, whatever the two samples are called.
void hurtPirateCaptain(Instance* self) {
    auto& captain = record<PirateCaptain>(self);
    captain.hitPoints -= kKegDamage;
    // With 3 a keg, 12 points go 9, 6, 3, 0 and the fourth fells him; the 24 of the hard setting
    // take eight.
    if (captain.hitPoints < 1) {
        init_SoundFXCount(kBankVoices, self->pos, kVoicePirateHurt, kPositional, 31, 3.0f, 5.0f);
        captain.hitPoints = 1;  // keeps his bar up while he falls
        cutToClip(self, kCaptainClipDie, kLongTimer);
        captain.state = kCaptainDying;
    } else {
        init_SoundFXCount(kBankVoices, self->pos, kVoicePirateDie, kPositional, 71, 3.0f, 5.0f);
        cutToClip(self, kCaptainClipGetHit, kLongTimer);
        captain.state = kCaptainStaggered;
        captain.flashCount = 5;
        setRedAndBlue(self, 0);
    }
}

void rearmPirateCaptain(Instance* self) {
    auto& captain = record<PirateCaptain>(self);
    // A keg still in hand is kept, so callers need not check.
    if (!captain.kegSlot) captain.kegSlot = createCaptainKeg(self);
}

/*
 * Runs a thief from spawn to death and back through one state machine. Each frame thiefCode first
 * deals with a hard landing, then with frost and hiding, either of which ends the frame early;
 * after that it weighs up a dodge, runs the current state and last of all takes hits, so a hit
 * changes what he does from the next frame on. States hand over through setThiefState, or through
 * enter when the clip changes too. His timer, destination and saved clip lie in the Dodger record,
 * his bolt in the BoltHand. The states use the hero without a check, as thiefCode returns when
 * there is none.
 */
#include "enemies/thief.h"

#include <cmath>
#include <utility>

#include "enemies/bolt.h"
#include "enemies/common/bone_tilt.h"
#include "enemies/common/contact.h"
#include "enemies/common/dodge.h"
#include "enemies/common/freeze.h"
#include "enemies/common/ground.h"
#include "enemies/common/patrol.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "enemies/king_key.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/trails/contrail.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

using enum ThiefState;

// The order is that of the clips loaded in dffSetup_thief, so the two lists have to change
// together.
enum ThiefClip { kClipWalk, kClipIdle, kClipShoot, kClipRun, kClipDodgeLeft, kClipDodgeRight, kClipHit, kClipDie };

constexpr int kAimNode = 16;
constexpr int kBoltNode = 26;
constexpr float kActiveRange = 7.0f;
constexpr float kBodyRadius = 0.08f;
constexpr float kMaxSpeed = 0.006f;
constexpr float kWalkStep = 0.0025f;  // the step of the walk clip at normal speed
// A walker gains or loses this much speed a frame: from rest to kMaxSpeed takes 0.006 / 0.0001 =
// 60 frames.
constexpr float kSpeedStep = 0.0001f;
constexpr int kDodgeCooldown = 120;

// Weights of the old heading in a turn.
constexpr float kWalkingTurn = 7.5f;
constexpr float kFightingTurn = 2.0f;
constexpr float kDyingTurn = 100.0f;

// Leans on the order of ThiefState: Dying, Fading and Gone come last, so a new living state has to
// go before Dying.
bool isDead(const Thief& thief) { return thief.state >= Dying; }
int& stateTimer(Instance* self) { return record<Dodger>(self).stateTimer; }
RwV3d& destination(Instance* self) { return record<Dodger>(self).destination; }
float distanceToGo(Instance* self) { return RwV3dLength(horizontal(destination(self) - self->pos)); }

// A state without a case here keeps whatever count was there before, so a count set ahead of the
// call survives it.
void setThiefState(Instance* self, ThiefState state) {
    switch (state) {
    case Pursuing: stateTimer(self) = 30; break;
    case Shooting: stateTimer(self) = 100; break;
    case Looking: stateTimer(self) = toInt(180.0f * randOneNew() + 60.0f); break;
    case KnockedBack: stateTimer(self) = 55; break;
    case Dying: stateTimer(self) = 110; break;
    default: break;
    }
    auto& thief = record<Thief>(self);
    // On the way out of a knock-back prevState is left alone, so it never holds KnockedBack and
    // reel cannot send him back into reeling.
    if (thief.state != KnockedBack) thief.prevState = thief.state;
    thief.state = state;
}

void startClip(Instance* self, int clip, void (*play)(Instance*)) {
    // The hit clip is not worth saving: reel returns to savedClip, and would otherwise leave him
    // in the pose of the blow.
    if (self->clip != kClipHit && !isFrozen(self)) record<Dodger>(self).savedClip = self->clip;
    stopAnim(self);
    self->clip = clip;
    self->animSpeed = 1.0f;
    play(self);
}

void enter(Instance* self, ThiefState state, int clip) {
    setThiefState(self, state);
    startClip(self, clip, playAnimBlend);
}

void holdBolt(Instance* self) {
    if (!record<BoltHand>(self).bolt) initBolt(self);
}

// Moving.

bool isBlocked(const Instance* self, const Thief& thief, const RwV3d& direction) {
    RwV3d hit;
    // Looks 0.05 farther than his speed, so that even a standing thief finds a wall close in front
    // of him.
    return !thief.goingHome && line_hit_all(hit, self->pos, self->pos + direction * (thief.speed + 0.05f));
}

// Step and heading are separate because he may go round a wall or sideways while he faces
// elsewhere. A hard landing is only noted here; thiefCode acts on it in the next frame.
void takeStep(Instance* self, Thief& thief, const RwV3d& step, const RwV3d& heading) {
    self->pos += step;
    // Fits the clip to the ground covered: at 0.006 a frame it runs at 0.006 / 0.0025 = 2.4 times
    // its normal speed.
    if (thief.state == Walking) self->animSpeed = RwV3dLength(step) / kWalkStep;
    faceAlong(self, heading);
    thief.landedHard = groundObj(self);
}

void moveThiefTowardPos(Instance* self, Thief& thief, const RwV3d& point, float turnWeight) {
    const RwV3d heading = turnedToward(self, self->frame->matrix.at, point, turnWeight);
    // The small extras keep the step from being zero when the speed is. The one for going round a
    // wall is larger, so he gets clear of it even from a standstill.
    const RwV3d step = isBlocked(self, thief, heading) ? wayRound(self, point) * (thief.speed + 0.001f)
                                                       : heading * (thief.speed + 0.00001f);
    takeStep(self, thief, step, heading);
}

// The running clip tells the side, so it must be chosen before the first step. Against a wall he
// only keeps his heading and stays where he is.
void moveSideways(Instance* self, Thief& thief) {
    const RwMatrix axes = self->frame->matrix;
    const RwV3d side = self->clip == kClipDodgeRight ? axes.right : -axes.right;
    if (isBlocked(self, thief, side)) return faceAlong(self, axes.at);
    takeStep(self, thief, side * (thief.speed + 0.00001f), axes.at);
}

// The states.

void walk(Instance* self, Thief& thief) {
    moveThiefTowardPos(self, thief, destination(self), kWalkingTurn);
    // Braking begins 0.3 short of the mark. From 0.006 he needs 60 frames and about 0.18 to stop,
    // so he comes to rest before he reaches it.
    if (distanceToGo(self) > 0.3f) {
        if (thief.speed < kMaxSpeed) thief.speed += kSpeedStep;
    } else if (thief.speed -= kSpeedStep; thief.speed <= 0.0f) {
        thief.goingHome = false;
        if (randOneNew() <= 0.5f) {
            enter(self, Looking, kClipIdle);
        } else {
            setThiefState(self, Choosing);
        }
    }
    // Tested after the arrival, so a goingHome cleared above already counts, and a hero in sight
    // overrides the look or the choice just made.
    if (!thief.goingHome && seesHero(self, thiefVisionRange)) setThiefState(self, Pursuing);
}

void aimAtHero(Instance* self) { rotObjBoneTowardPoint(self, kAimNode, -kAxisY, dorrelInst->pos); }

void pursueOrGiveUp(Instance* self) {
    if (seesHero(self, thiefVisionRange)) return enter(self, Pursuing, kClipIdle);
    setThiefState(self, Choosing);
}

// Slows to a creep, keeps turning to the hero and decides when the count drops below zero: set to
// 30, that is in the 31st frame. holdBolt matters for what follows, since shoot makes no bolt of
// its own.
void pursue(Instance* self, Thief& thief) {
    holdBolt(self);
    aimAtHero(self);
    thief.speed = std::fmax(thief.speed - kSpeedStep, kSpeedStep);
    moveThiefTowardPos(self, thief, dorrelInst->pos, kFightingTurn);
    if (--stateTimer(self) >= 0) return;
    // With a vision range of 6 and an attack range of 3, a hero 4 away is seen but not shot at,
    // and the pursuit starts over.
    if (seesHero(self, thiefAttackRange) && cinematic < 1.0f) return enter(self, Shooting, kClipShoot);
    pursueOrGiveUp(self);
}

void shoot(Instance* self, Thief& thief) {
    aimAtHero(self);
    Instance* bolt = record<BoltHand>(self).bolt;
    // The count starts at 100 and is lowered at the end of each frame, so it first reads 59 in the
    // 42nd frame, well into the clip. With an empty hand the clip plays out without a shot.
    if (stateTimer(self) < 60 && bolt) fireBolt(bolt, self);
    thief.speed = kSpeedStep;
    moveThiefTowardPos(self, thief, dorrelInst->pos, kFightingTurn);
    if (--stateTimer(self) < 0) pursueOrGiveUp(self);
}

// A side-step gives him one chance at this. If his hand is empty, the chance goes into making a
// bolt instead of throwing one.
void shootInPassing(Instance* self) {
    if (!infront(self, dorrelInst) || !cansee(self, dorrelInst) || randOneNew() <= 0.5f) return;
    if (Instance* bolt = record<BoltHand>(self).bolt) return fireBolt(bolt, self);
    initBolt(self);
}

// Gathers 0.0006 a frame up to about 0.018, three times the walking limit, and loses 0.0003 a
// frame once within 0.15 of the destination. He is done when he has stopped there or when the
// count runs out, which also frees a thief whom a wall keeps from arriving.
void sideStep(Instance* self, Thief& thief) {
    moveSideways(self, thief);
    const bool arrived = distanceToGo(self) <= 0.15f;
    if (arrived) {
        thief.speed -= 0.0003f;
    } else if (thief.speed < 3.0f * kMaxSpeed) {
        thief.speed += 0.0006f;
    }
    if (stateTimer(self) == 20) shootInPassing(self);
    if (--stateTimer(self) >= 0 && !(arrived && thief.speed <= 0.0f)) return;
    destination(self) = record<Dodger>(self).dodgeStart;
    enter(self, Pursuing, kClipIdle);
}

void appear(Instance* self, Thief& thief) {
    if (hasPath(self)) return setThiefState(self, Choosing);
    holdBolt(self);
    destination(self) = self->pos + thief.returnOffset;
    enter(self, Walking, kClipWalk);
    thief.goingHome = true;
}

void choose(Instance* self, const Thief& thief) {
    holdBolt(self);
    destination(self) =
        hasPath(self) ? nextWaypoint(self) : thief.wanderCentre + RwV3dCreateRandPointInSph(thief.wanderRadius);
    enter(self, Walking, kClipWalk);
}

void lookAround(Instance* self) {
    if (seesHero(self, thiefVisionRange)) return setThiefState(self, Pursuing);
    if (--stateTimer(self) < 0) setThiefState(self, Choosing);
}

// The knock loses 0.0002 a frame, so one of 0.01 lasts about 50 frames; the state timer plays no
// part. His own speed is almost nothing and serves to turn him toward the hero.
void reel(Instance* self, Thief& thief) {
    thief.knock.slide(self, 0.05f, true);
    thief.speed = 0.00001f;
    moveThiefTowardPos(self, thief, dorrelInst->pos, kFightingTurn);
    thief.knock.knockSpeed -= 0.0002f;
    // Entering the old state starts its count afresh: a thief knocked out of Shooting begins again
    // at 100.
    if (thief.knock.knockSpeed <= 0.0f) enter(self, thief.prevState, record<Dodger>(self).savedClip);
}

// The 0.01 given by die lasts about 40 frames at 0.00025 a frame. With a turn weight of 100 he
// hardly turns as he falls.
void collapse(Instance* self, Thief& thief) {
    if (thief.knock.knockSpeed >= 0.0f) thief.knock.slide(self, 0.05f, true);
    thief.speed = 0.000001f;
    moveThiefTowardPos(self, thief, dorrelInst->pos, kDyingTurn);
    thief.knock.knockSpeed -= 0.00025f;
    if (thief.knock.knockSpeed > 0.0f) return;

    init_SoundFXCount(kBankSounds, self->pos, kSoundKnightCollapse, kPositional, 42, 2.0f, 1.0f);
    // Kept in the record so that waitAtSpawnPoint can stop it.
    thief.puff = InstanceRef::fromSlot(createRisingContrail(self, {0.0f, -0.1f, 0.0f}, sprites[kSpriteFog],
                                                            RwBlendFunction::InvSrcAlpha, {20, 100, 50, 127}, 32, 128,
                                                            0.005f, 0.1f, 1.03f, 0.0002f, 32.0f));
    init_SoundFXCount(kBankSounds, self->pos, kSoundThiefSmoke, kPositional, 79, 2.0f, 1.0f);
    setThiefState(self, Fading);
}

void fade(Instance* self) {
    self->alpha -= 8;
    // From 255 this takes 31 frames: 255 - 31 * 8 = 7. Stopping below 8 means that no further
    // subtraction can pass zero.
    if (self->alpha < 8) setThiefState(self, Gone);
}

void waitAtSpawnPoint(Instance* self, Thief& thief) {
    stopContrail(thief.puff);
    self->alpha = 1;
    self->pos = thief.spawnPos;
    self->angY = thief.spawnYaw;
    position_object(self);
    setThiefState(self, Appearing);
    thief.hitPoints = Thief::kHitPoints;
    // Between 600 and 900 frames. As long as this is above zero thiefCode gets no farther than
    // stayHidden, so he takes no hits, does not push the hero, and the Appearing state set above
    // waits.
    thief.hideCount = toInt(300.0f * randOneNew()) + 600;
    self->flags &= ~kFlagHomingTarget;
    startClip(self, kClipIdle, playAnim);
    updateBones(self);
    dropInstance(record<BoltHand>(self).bolt);
}

void leave(Instance* self, Thief& thief) {
    // On the thieves' own level only one who carries a key goes for good; elsewhere it is those
    // with a path. The others come back.
    const bool forGood = level == kThievesLevel ? findRecord<KeyCarrier>(self) != nullptr : hasPath(self);
    if (!forGood) return waitAtSpawnPoint(self, thief);
    dropKingKey(self);  // in case he was handed it while he was dying
    del_inst(self);
}

void runState(Instance* self, Thief& thief) {
    switch (thief.state) {
    case Walking: return walk(self, thief);
    case Pursuing: return pursue(self, thief);
    case Shooting: return shoot(self, thief);
    case SideStepping: return sideStep(self, thief);
    case Appearing: return appear(self, thief);
    case Choosing: return choose(self, thief);
    case Looking: return lookAround(self);
    case KnockedBack: return reel(self, thief);
    case Dying: return collapse(self, thief);
    case Fading: return fade(self);
    case Gone: return leave(self, thief);
    }
}

// What may interrupt them.

void die(Instance* self, Thief& thief) {
    self->tint = {255, 255, 255, self->tint.alpha};
    thief.knock.knockSpeed = 0.01f;
    setThiefState(self, Dying);
    startClip(self, kClipDie, playAnim);
    dropKingKey(self);
}

// He is thrown backward from the way he faces. Without clearing landedHard, the next frame would
// kill him all over again. His hit points are not touched, so he can be dying with some left.
void dieOfFall(Instance* self, Thief& thief) {
    thief.knock.knockDir = -self->frame->matrix.at;
    thief.landedHard = false;
    die(self, thief);
}

// Whatever he was doing is dropped. While he is frozen runState is not reached, so the count of
// this pursuit stands still, and standFrozen enters Pursuing anew at the thaw.
void freeze(Instance* self) {
    freezeEnemy(self);
    self->alpha = 255;
    setThiefState(self, Pursuing);
}

// He clears his hit link as he reads it. Left set, it would knock him again in every later frame: while the blast
// that hit him lives on, or whenever the hero flies as a comet, however far away.
void thiefTakeDamage(Instance* self, Thief& thief) {
    const int damage = hitByDorrelWeapons(self->pos, self, 0.1f);
    thief.hitPoints -= damage;
    const Instance* attacker = std::exchange(self->hitLink, nullptr);
    // Frost that takes his last hit point skips this and goes on to the ordinary death below.
    if (damage == kDamageIceShot && thief.hitPoints > 0) {
        // Frost does not stop a thief who is dying, or it would stand him up again to chase the hero.
        if (!isDead(thief)) freeze(self);
        return;
    }
    if (isDead(thief)) return;

    thief.knock.takeFrom(attacker, 0.01f, 0.5f);
    if (damage == 0) return;
    if (thief.state == SideStepping || thief.state == KnockedBack) return;  // not even a last hit stops these
    if (thief.hitPoints <= 0) return die(self, thief);
    setThiefState(self, KnockedBack);
    startClip(self, kClipHit, playAnim);
}

// Comes after his move, so the hero is pushed out of the place where the thief now stands.
void meetHero(Instance* self, Thief& thief) {
    thiefTakeDamage(self, thief);
    if (self->visible) pushOutOfBody(dorrelInst->pos, self, kBodyRadius);
}

void taunt(const Instance* self, Thief& thief) {
    if (--thief.tauntTimer >= 1) return;
    if (thief.state < KnockedBack) {
        const int pitch = naturalPitch(kBankVoices, kVoiceThiefLaugh) + toInt(200.0f * randOnePMNew());
        init_SoundPitch(kBankVoices, self->pos, kVoiceThiefLaugh, 76, pitch, 3.0f, 2.0f);
    }
    // Some 1080 to 1320 frames. A reeling or dying thief stays silent, but his timer is filled
    // again all the same.
    thief.tauntTimer = toInt(120.0f * randOnePMNew() + 1200.0f);
}

// Takes the place of the rest of the frame: he is still set on the ground, hit and solid, but his
// bones are not updated, so he keeps his pose.
void standFrozen(Instance* self, Thief& thief) {
    if (thawStep(self)) {
        self->alpha = 255;
        enter(self, Pursuing, kClipIdle);
    }
    thief.landedHard = groundObj(self);
    self->frame->matrix.pos = self->pos;
    meetHero(self, thief);
}

void stayHidden(Instance* self, Thief& thief) {
    if (--thief.hideCount > 0) return;
    self->alpha = 255;
    self->flags |= kFlagHomingTarget;
}

bool isShotAt(const Instance* self) {
    return ((padEdge | padNedge) & kPadA) && isHomedIn(self) && cansee(self, dorrelInst) && infront(self, dorrelInst);
}

void considerDodging(Instance* self, Thief& thief) {
    const bool ready = thief.dodgeCooldown < 1 && thief.state != SideStepping && !isDead(thief);
    // ActorDodge comes last in the test, so it is called only for a thief who is ready and under
    // fire. The cooldown of 120 frames begins with the side-step, not after it.
    if (ready && isShotAt(self) && ActorDodge(self) != 0) {
        init_SoundFXCount(kBankVoices, self->pos, kVoiceThiefLaugh, kPositional, 76, 3.0f, 2.0f);
        setThiefState(self, SideStepping);
        thief.dodgeCooldown = kDodgeCooldown;
    } else if (thief.dodgeCooldown > 0) {
        --thief.dodgeCooldown;
    }
}

}  // namespace

void dffSetup_thief(int tocIndex) {
    loadEnemyClips(tocIndex, "MODELS/MEDIEVAL/BADDIES/THIEF/",
                   {{"walk.ska"},
                    {"idle.ska"},
                    {"shoot.ska"},
                    {"run.ska"},
                    {"ndl.ska", kPlaysOnce},
                    {"ndr.ska", kPlaysOnce},
                    {"gethit.ska", kPlaysOnce},
                    {"dieNT.ska", kPlaysOnce}});
    g_objTOC_loadDffByName("bolt");
    g_objTOC_loadDffByName("king_key");
}

void initThief(int slot) {
    Instance* self = &inst[slot];
    auto& thief = record<Thief>(self);
    // Once the quest is done he is set up as usual, but his code is the one that deletes him.
    self->code = level == kThievesLevel && isQuestDone(kQuestKingKeys) ? del_inst : thiefCode;
    self->destroyCode = deleteThief;
    self->soundSet = kCuesThief;
    self->flags |= kFlagHomingTarget;
    record<BoltHand>(self) = {.aimNode = kAimNode, .boltFrame = attachFrameToBone(self, kBoltNode)};
    thief.tauntTimer = toInt(120.0f * randOnePMNew() + 600.0f);

    groundObj(self);
    position_object(self);
    showAsEnemy(self);
    startClip(self, kClipWalk, playAnim);
    // Needs position_object first, for the way he faces. The spawn point is likewise taken after
    // groundObj, so that he returns to the ground and not to the height he was placed at.
    thief.returnOffset = self->frame->matrix.at * 0.52f;
    destination(self) = thief.spawnPos = self->pos;
    thief.spawnYaw = self->angY;
    initBolt(self);
    init_shadow(slot);
}

void thiefCode(Instance* self) {
    // Out of range everything stands still, also the time he has left to hide.
    if (self->camDist > kActiveRange || CHAR_FLAG || !dorrelInst) return;
    auto& thief = record<Thief>(self);
    if (thief.landedHard) dieOfFall(self, thief);
    taunt(self, thief);
    self->renderMode = RenderMode::Blended;
    if (isFrozen(self)) return standFrozen(self, thief);

    self->tint = {255, 255, 255, self->tint.alpha};
    if (thief.hideCount > 0) return stayHidden(self, thief);
    if (!isDead(thief)) self->alpha = 255;

    // Set again in every frame because startClip puts the speed back to 1, and before updateBones
    // so that it counts at once.
    if (thief.state == SideStepping || thief.state == Dying) self->animSpeed = 2.0f;
    if (self->visible) updateBones(self);
    considerDodging(self, thief);
    runState(self, thief);
    meetHero(self, thief);
}

// A thief may be removed with the key still on him, so its frame is taken off the bone and the key
// let go here as well.
void deleteThief(Instance* self) {
    free_IDT_PATH_START_code(self);
    if (auto* carrier = findRecord<KeyCarrier>(self)) {
        detachFrameFromBone(self, carrier->keyFrame);
        dropInstance(carrier->key);
    }
    releaseBoltHand(self);
}

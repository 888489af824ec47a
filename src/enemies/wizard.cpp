/*
 * Runs a spell-casting enemy as a small state machine: he idles or drifts until he notices the
 * hero, turns to face him, and casts from there. wizardCode is the frame step. It runs act, or the
 * thaw while he is frozen, then takeDamage, then repelHero; a death, a teleport or a fresh freeze
 * ends the frame early. The state and its countdown live in the Walker record, health and range in
 * the Wizard record beside it. Setup has to come first, because it attaches the hand frame that
 * throwSpell hands to the spells.
 */
#include "enemies/wizard.h"

#include "enemies/common/freeze.h"
#include "enemies/common/ground.h"
#include "enemies/common/patrol.h"
#include "enemies/common/perception.h"
#include "enemies/common/teleport.h"
#include "enemies/common/walker.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/fireball.h"
#include "fx/shots/zap.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/collision/shapes.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/burst_fade.h"
#include "worlds/medieval/tower/shrink_fade.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr int kHandBone = 24;
constexpr int kHipBone = 1;
constexpr float kAwakeRange = 6.5f;
constexpr float kTurnRate = 4.0f;
constexpr float kHoverHeight = 0.03f;
constexpr float kSpellMoment = 0.45f;  // seconds before the end of the cast
constexpr int kRespawnWait = 3600;

// Where the hero is at the start of the frame.
struct Sighting {
    float distance;
    float bearing;  // degrees, signed
};

void faceHero(Instance* self) { startIdling(self, WalkerState::Facing); }

// A bearing within one degree is added whole; a larger one moves angY by kTurnRate toward its
// sign, so 30 gives a step of 4 and -30 a step of -4.
void turnToward(Instance* self, float bearing) {
    self->angY += std::fabs(bearing) <= 1.0f ? bearing : rsgn(bearing) * kTurnRate;
}

// One draw decides both branches. At 0.018 or above he does not look at all, and goes back to his
// roam point if he was chasing; below it he notices a hero who is less than 80 degrees to either
// side and nearer than kAwakeRange.
void lookAround(Instance* self, const Sighting& hero) {
    if (randOneNew() >= 0.018f) {
        if (self->flags & kWalkerFlagChasing) returnToRoamPoint(self);
    } else if (std::fabs(hero.bearing) < 80.0f && hero.distance < kAwakeRange) {
        faceHero(self);
    }
}

void idle(Instance* self, const Sighting& hero) {
    turn2Face(self, kTurnRate);
    takePathStep(self);
    lookAround(self, hero);
    alternateIdleClips(self);
}

void drift(Instance* self, const Sighting& hero) {
    turn2Face(self, kTurnRate);
    lookAround(self, hero);
    hoverCode(self, kHoverHeight);
    self->animSpeed = 1.0f;
}

// The tests below use the bearing measured before this frame's turn. With the hero within 25
// degrees, one frame in 64 on average may start an attack.
void face(Instance* self, const Wizard& wizard, const Sighting& hero) {
    turnToward(self, hero.bearing);
    if (std::fabs(hero.bearing) < 25.0f && (randInt() & 63) == 0) {
        if (mayAttackHero(self, wizard.attackRange)) startAttack(self);
        // Half the range is 1.9 in the tower and 1.25 elsewhere.
        if (mayAttackHero(self, 0.5f * wizard.attackRange)) self->flags |= kWalkerFlagArrived;
        self->flags |= kWalkerFlagChasing;
    }
    // This comes last, so giving up overrides an attack begun just above. The chasing flag then
    // makes lookAround send him back to his roam point.
    if (randOneNew() < 0.003f || hero.distance >= kAwakeRange) {
        startIdling(self);
        self->flags |= kWalkerFlagChasing;
    }
}

void throwSpell(Instance* self, const Wizard& wizard, const Sighting& hero) {
    RwFrame* hand = record<Walker>(self).boneFrameA;
    const float height = std::fabs(dorrelInst->pos.y - self->pos.y);
    // Lightning needs the hero close both in range and in height; everything else gets a fireball.
    if (hero.distance < 1.0f && height < 0.35f) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundWizardLightning, kPositional, 121, 0.6f, 1.0f);
        return create_zap_inst(self, dorrelInst, hand);
    }
    // The coin is tossed only for a heart-bound wizard whose height differs from the hero's by
    // more than 1, so other casts use up no random number here.
    const bool green = wizard.heartBound && height > 1.0f && (randInt() & 1) != 0;
    init_SoundFXCount(kBankSounds, self->pos, kSoundWizardFire, kPositional, 81, 2.0f, 1.0f);
    if (green) return shootGreenFireball(self->pos, kAxisY, dorrelInst, 0.02f);
    // The new ball may not exist, so its record is touched only after the check.
    if (Instance* ball = instanceAt(create_fireball_inst(self, dorrelInst, 50, hand, 0.04f))) {
        record<Fireball>(ball).dyingSoundArmed = true;
    }
}

void cast(Instance* self, const Wizard& wizard, const Sighting& hero, float timerBefore) {
    auto& walker = record<Walker>(self);
    turnToward(self, hero.bearing);
    // The spell leaves on the one frame in which the timer crosses kSpellMoment: 0.46 before and
    // 0.44 after throws, while 0.44 before returns here because the moment has passed.
    if (timerBefore <= kSpellMoment || walker.timer > kSpellMoment) return;
    throwSpell(self, wizard, hero);
    blendToClip(self, kWalkerClipFidget, randomIdleTime());
    walker.state = WalkerState::Facing;
}

void act(Instance* self, const Wizard& wizard) {
    // Measured once, before any handler turns him, so the whole frame works from the same
    // sighting.
    const Sighting hero{objRange(self, dorrelInst), relAng(self, dorrelInst)};
    if (self->visible && (self->clip != kWalkerClipIdle || self->camDist < 2.0f)) updateBones(self);

    auto& walker = record<Walker>(self);
    // Kept from before lowerTimer so that cast can see the timer cross its mark.
    const float timerBefore = walker.timer;
    lowerTimer(self, walker);
    switch (walker.state) {
    case WalkerState::Idle: idle(self, hero); break;
    case WalkerState::Walking: drift(self, hero); break;
    case WalkerState::Facing: face(self, wizard, hero); break;
    case WalkerState::Attacking: cast(self, wizard, hero, timerBefore); break;
    default: break;
    }
}

// Replacing the code pointer takes him out of wizardCode. In the tower a heart-bound wizard is
// counted in deadWiz and fades for good, while any other gets the respawning fade, with hitPoints
// reused as its countdown.
void die(Instance* self, Wizard& wizard) {
    self->code = shrinkFade;
    if (level == kTowerLevel && wizard.heartBound) {
        ++deadWiz;
    } else if (level == kTowerLevel) {
        self->savedCode = shrinkFade;
        self->code = shrinkFadeRespawn;
        wizard.hitPoints = kRespawnWait;
        self->hitTimer = 0;
        self->clip = kWalkerClipIdle;
    }
    init_SoundFXCount(kBankVoices, self->pos, kVoiceWizardDie, kPositional, 65, 2.0f, 3.5f);
    initBurstFade(self->pos, 140, -4, {240, 0, 240, 128}, 0.2f, 1.02f, 3.0f);
    initBurstFade(self->pos, 140, -3, {150, 0, 240, 128}, 0.3f, 1.03f, 2.0f);
}

void teleportRoundHeart(Instance* self) {
    // The radius runs from 0.15 to 0.8, so he does not land on the heart itself. A draw of 0.5
    // gives 0.475.
    const float radius = 0.15f + 0.65f * randOneNew();
    const float angle = kTwoPi * randOneNew();
    startTeleport(self, heartPos + RwV3d{std::sin(angle), 0.0f, std::cos(angle)} * radius);
}

// True when that ends his frame.
bool takeDamage(Instance* self, Wizard& wizard, WalkerState stateAtStart) {
    const int damage = self->camDist < 4.2f && self->visible ? hitByDorrelWeapons(self->pos, self, 0.1f) : 0;
    // No damage still falls through when hitPoints is already below 1, so he dies then too.
    if (damage == 0 && wizard.hitPoints >= 1) return false;

    wizard.hitPoints -= damage;
    const bool alert = stateAtStart == WalkerState::Attacking || stateAtStart == WalkerState::Facing;
    // A wizard already facing or attacking is left alone, so a hit does not break off his cast.
    if (!isFrozen(self) && !alert) faceHero(self);
    if (damage == kDamageIceShot) freezeEnemy(self);

    if (wizard.hitPoints < 1) {
        die(self, wizard);
        return true;
    }
    // The ice shot itself ends the frame; other hits on a frozen wizard let it go on, and do not
    // make him teleport.
    if (isFrozen(self)) return damage == kDamageIceShot;
    if (!wizard.heartBound || level != kTowerLevel) return false;
    teleportRoundHeart(self);
    return true;
}

// Works on a copy of the hero's position and adds the horizontal part of the shift to the hero's
// impulse, so the hero is not moved here directly. A hero with the comet flag is still pushed, but
// gets no hitLink.
void repelHero(Instance* self) {
    RwV3d pushed = dorrelInst->pos;
    const bool touched = cyl_collide_obj(pushed, self->pos, 0.08f, self->pos.y - 0.3f, self->pos.y + 0.05f);
    if (touched && !(dorrelInst->flags & kHeroFlagComet)) {
        dorrelInst->hitLink = self;
        if (!isFrozen(self)) faceHero(self);
    }
    heroRecord().impulse += horizontal(pushed - dorrelInst->pos);
}

}  // namespace

bool scriptExe_setupAs_wizard(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_wizard(index);
    if (phase == SetupPhase::Setup) {
        instSetup_wizard(index);
        // Set here and not in instSetup_wizard, so calling that function alone does not set it.
        inst[index].flags |= kFlagHomingTarget;
    }
    return true;
}

void dffSetup_wizard(int catalogueIndex) {
    loadEnemyClips(catalogueIndex, "MODELS/MEDIEVAL/baddies/wizard/",
                   {{"die.ska", kPlaysOnce},
                    {"float.ska"},
                    {"conjure.ska", kPlaysOnce},
                    {"zap.ska", kPlaysOnce},
                    {"walk.ska"},
                    {"teleport.ska", kPlaysOnce},
                    {"hit.ska"}});
}

void instSetup_wizard(int slot) {
    Instance* self = &inst[slot];
    self->code = wizardCode;
    self->destroyCode = del_wizard;
    self->flags |= kFlagSleepsWhenFar | kWalkerFlagArrived;
    record<Wizard>(self).attackRange = level == kTowerLevel ? 3.8f : 2.5f;

    Walker& walker = setUpWalker(self, {kLongTimer, 0.0f, kLongTimer, 1.0f, kLongTimer, kLongTimer, kLongTimer});
    walker.targetSpeed = 0.0018f;
    walker.boneFrameA = attachFrameToBone(self, kHandBone);
    walker.boneFrameB = attachFrameToBone(self, kHipBone);
    initShadowOnFloor(self);
    // Lifts him by his radius above the height get_hi finds at his position.
    self->pos.y = get_hi(self->pos) + self->radius;
}

void wizardCode(Instance* self) {
    if (self->camDist > kAwakeRange || !dorrelInst) return;
    auto& wizard = record<Wizard>(self);
    // Read before act or the thaw can change it, because takeDamage asks what he was doing when
    // the frame began.
    const WalkerState stateAtStart = record<Walker>(self).state;

    if (!isFrozen(self)) {
        act(self, wizard);
    } else if (thawStep(self)) {
        faceHero(self);
    }
    if (takeDamage(self, wizard, stateAtStart) || !self->visible) return;
    repelHero(self);
    posRotObject(self);
}

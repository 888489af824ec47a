/*
 * Runs a stationary bowman as a small state machine on top of the shared walker code. Setup loads
 * his clips and attaches frames to his bones; then archerCode, called for each frame, poses the
 * skeleton, lets the current state act, and tests for hits and contact. Idle leads to Drawing when
 * the hero may be attacked, Drawing to the shot once the clip has ended, and the shot back to
 * Idle. The bowstring and the nocked arrow are separate instances that he refers to from his own
 * record, and they must be dropped or let go whenever he looses, falls or is destroyed.
 */
#include "enemies/archer.h"

#include "enemies/common/bone_tilt.h"
#include "enemies/common/contact.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "fx/shots/arrow.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "script/generic/placement.h"
#include "script/generic/rider.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

// The place of bowdraw.ska in the list in dffSetup_archer, counted from 0, so the two must change
// together.
constexpr int kClipBowDraw = 4;
constexpr int kHipsNode = 1;
constexpr int kAimNode = 13;
constexpr int kHandNode = 21;
constexpr int kBowTipNodeA = 32;
constexpr int kBowTipNodeB = 36;
constexpr int kArrowRestNode = 38;

constexpr float kIdleRange = 5.0f;  // from the camera
constexpr float kSightRange = 6.0f;
constexpr float kAttackRange = 6.0f;
constexpr float kBodyRadius = 0.08f;

// He shoots side-on, so his model is turned this far from where he aims.
constexpr float kStanceYaw = 77.0f;

struct Archer {
    RwFrame* bowFrameA = nullptr;
    RwFrame* bowFrameB = nullptr;
    RwFrame* arrowFrame = nullptr;
    InstanceRef arrow;  // while nocked
    InstanceRef string;
};

// The rest of the code takes angY as the direction he aims in, so the turn is undone once the
// model is placed. Left in, another 77 degrees would be added at the next call.
void placeSideOn(Instance* self) {
    const float yaw = self->angY;
    self->angY += kStanceYaw;
    position_object(self);
    self->angY = yaw;
}

// This turns bone matrices that are already posed, so it has to come after updateBones in the same
// frame.
void aimAtHero(Instance* self) { tilt2Face(self, kAimNode, kAxisY); }

void watch(Instance* self) {
    if (mayAttackHero(self, kSightRange)) {
        startAttack(self, kClipBowDraw, WalkerState::Drawing);
        aimAtHero(self);
    }
    alternateIdleClips(self);
}

void nock(Instance* self, Walker& walker, Archer& archer) {
    init_SoundFXDelay(kBankSounds, kSoundBowDraw, self->pos, 42, 30, 1.0f, 1.25f);
    archer.string = InstanceRef::fromSlot(createString(self, walker.boneFrameA, archer.bowFrameA, archer.bowFrameB));
    archer.arrow = InstanceRef::fromSlot(createArrow(self, walker.boneFrameA, archer.arrowFrame));
    // draw nocks whenever the timer is at or below zero, so a long timer keeps it from nocking a
    // second arrow during the same clip.
    walker.timer = kLongTimer;
}

void loose(Instance* self, Archer& archer) {
    startAttack(self);
    dropInstance(archer.string);
    if (auto* arrow = findRecord<Arrow>(archer.arrow)) arrow->arrowState = ArrowState::Released;
    // The reference is emptied without dropping the arrow, which now flies on its own. Otherwise
    // his fall or del_archer would remove it in mid-air.
    archer.arrow = {};
}

// Once the clip has ended he holds the bow drawn, for as long as it takes, until the hero may be
// attacked.
void draw(Instance* self, Walker& walker, Archer& archer) {
    if (!animFinished(self)) {
        if (walker.timer <= 0.0f) nock(self, walker, archer);
    } else if (mayAttackHero(self, kAttackRange)) {
        loose(self, archer);
    }
    aimAtHero(self);
}

void followThrough(Instance* self) {
    if (animFinished(self)) startIdling(self);
    aimAtHero(self);
}

void countForQuest() {
    // The level is tested first, so defeats on other levels leave the count alone.
    if (level != kKnightsLevel || ++dorrelPuzzles.archersDefeated < kArchersGoal) return;
    globalTomAnim_playLabel("knightwin2_setup");
    dorrelPuzzles.done |= kQuestArchers;
    // The saved code is replaced as well, so that going back to it would still leave the hero
    // waiting.
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
}

void fall(Instance* self, Archer& archer) {
    init_SoundFXCount(kBankVoices, self->pos, kVoiceBowmanDie, kPositional, 49, 2.0f, 2.0f);
    init_SoundFXDelay(kBankSounds, kSoundKnightCollapse, self->pos, 42, 20, 3.0f, 2.5f);
    self->code = archerDieFadeCode;
    dropInstance(archer.string);
    dropInstance(archer.arrow);
    // placeSideOn no longer runs once the code has changed, so the stance becomes part of his
    // angle. Without this the body would swing back by 77 degrees as he falls.
    self->angY += kStanceYaw;
    countForQuest();
}

}  // namespace

void dffSetup_archer(int tocIndex) {
    loadEnemyClips(tocIndex, "MODELS/MEDIEVAL/baddies/ARCHER/",
                   {{"death.ska", kPlaysOnce},
                    {"idle1.ska"},
                    {"idle3.ska", kPlaysOnce},
                    {"shoot.ska", kPlaysOnce},
                    {"bowdraw.ska", kPlaysOnce}});
    g_objTOC_loadDffByName("bowArrow");
}

void instSetup_archer(int slot) {
    Instance* self = &inst[slot];
    self->code = archerCode;
    self->destroyCode = del_archer;
    self->flags |= kWalkerFlagArrived;
    Walker& walker = setUpWalker(self, {0.96f, 0.0f, 4.0f, kLongTimer, 1.0f});
    walker.boneFrameA = attachFrameToBone(self, kHandNode);
    walker.boneFrameB = attachFrameToBone(self, kHipsNode);
    record<Archer>(self) = {attachFrameToBone(self, kBowTipNodeA), attachFrameToBone(self, kBowTipNodeB),
                            attachFrameToBone(self, kArrowRestNode)};
    self->renderMode = RenderMode::World;  // where his atomic's flags keep him out of sight
    position_object(self);
}

void archerCode(Instance* self) {
    if (questNum != kPhaseSecondQuest || !dorrelInst) return;
    auto& walker = record<Walker>(self);
    auto& archer = record<Archer>(self);
    self->renderMode = RenderMode::Blended;
    self->flags |= kFlagHomingTarget;
    if (!self->link) initShadowOnFloor(self);

    const Instance* carrier = carrierOf(self);
    if (carrier) self->pos += carrier->vel;
    // An idle archer far from the camera skips animation, timer and hit test, and is only moved
    // along with whatever carries him. One who is already drawing or shooting carries on at that
    // distance.
    if (self->camDist > kIdleRange && walker.state == WalkerState::Idle) {
        if (carrier) position_object(self);
        return;
    }

    updateBones(self);
    lowerTimer(self, walker);
    turn2Face(self, 5.0f);
    switch (walker.state) {
    case WalkerState::Idle: watch(self); break;
    case WalkerState::Drawing: draw(self, walker, archer); break;
    case WalkerState::Attacking: followThrough(self); break;
    default: break;
    }
    self->animSpeed = 1.0f;

    // Damage of other kinds is ignored. The return matters, because fall has already turned him
    // for good and placeSideOn would turn him again.
    if (hitByDorrelWeapons(self->pos, self, kBodyRadius) == kDamageIceShot) return fall(self, archer);
    if (!self->visible) return;
    pushOutOfBody(dorrelInst->pos, self, kBodyRadius);
    placeSideOn(self);
}

void archerDieFadeCode(Instance* self) { dieFadeCode(self); }

void del_archer(Instance* self) {
    auto& archer = record<Archer>(self);
    detachFrameFromBone(self, archer.bowFrameA);
    detachFrameFromBone(self, archer.bowFrameB);
    detachFrameFromBone(self, archer.arrowFrame);
    // This finds an arrow only if it is still nocked, since loose clears the reference.
    dropInstance(archer.arrow);
    dropInstance(archer.string);
    del_enemy(self);
}

/*
 * Drives a swordsman through idling, walking, attacking and blocking, and sets up a second knight
 * as a prop. Each frame knightCode lowers the timer, turns him, runs his state and only then tests
 * for touches, so a blast or a shield overrides what the state decided. A blast sends him into
 * Blocking until the timer ends it; a shield swaps his code for the fade, and no state runs again.
 * The Walker record carries state, timer and target between the steps.
 */
#include "enemies/knight.h"

#include <cmath>

#include "enemies/common/contact.h"
#include "enemies/common/ground.h"
#include "enemies/common/shield.h"
#include "enemies/common/swordsman.h"
#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "fx/trails/weapon_trail.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/spheres.h"
#include "world/heights.h"

namespace {

// The sixth clip in dffSetup_knight1's list.
constexpr int kClipBlock = 5;
constexpr int kSwordNode = 20;
constexpr int kHipsNode = 1;
constexpr float kActiveRange = 3.0f;
constexpr float kTerritoryRadius = 1.0f;
constexpr float kAttackRange = 0.2f;
constexpr float kStepLength = 0.0043f;
constexpr int kStrollChanceMask = 0x1FF;

void startStroll(Instance* self, Walker& walker) {
    const float angle = kTwoPi * randOneNew();
    const float distance = kTerritoryRadius * randOneNew();
    // The 1.0 lifts the point as far as it lies from home: 0.5 out starts 0.5 up, so the height
    // search begins above rising ground.
    RwV3d point = walker.homePos + RwV3d{std::sin(angle), 1.0f, std::cos(angle)} * distance;
    point.y = get_hi(point + kAxisY * 0.1f) - self->bboxMin.y;
    collide_obj(self->pos, point, 0.05f);
    walker.roamPoint = point;
    // A pointer, so the point has to live in the record rather than in this function.
    walker.target = &walker.roamPoint;
    blendToClip(self, kWalkerClipWalk, kLongTimer);
    walker.state = WalkerState::Walking;
}

void stand(Instance* self, Walker& walker) {
    // Nine bits must all be zero: a chance of 1 in 512 each frame.
    if ((randInt() & kStrollChanceMask) == 0) startStroll(self, walker);
    guardTerritory(self, kTerritoryRadius, kAttackRange);
    alternateIdleClips(self);
    switchTrailOff(self);
    // Blocking sets it to 2 and walking fits it to the stride.
    self->animSpeed = 1.0f;
}

void walk(Instance* self, const RwV3d& before) {
    guardTerritory(self, kTerritoryRadius, kAttackRange);
    walkCode(self);
    switchTrailOff(self);
    // Needs the position from before walkCode moved him.
    matchClipToStride(self, before, kStepLength);
}

void attack(Instance* self, const Walker& walker) {
    swingSword(self, 0.08f, {0, 255, 255, 128});
    if (walker.timer <= 0.0f || animFinished(self)) startIdling(self);
    self->animSpeed = 1.0f;
}

void block(Instance* self, Walker& walker) {
    if (walker.timer <= 0.0f) {
        startIdling(self);
        // While this is set isTouchedBy answers no, to blasts and shields alike.
        self->hitLink = nullptr;
        walker.target = &walker.roamPoint;
    }
    switchTrailOff(self);
}

bool isTouchedBy(Instance* self, InstanceCode code, float radius) {
    return !self->hitLink && hitObjCode(self, code, radius, self->pos.y - 0.3f, self->pos.y + 0.05f);
}

}  // namespace

void dffSetup_knight1(int tocIndex) {
    loadEnemyClips(tocIndex, "MODELS/MEDIEVAL/baddies/KNIGHT1/",
                   {{"die.ska", kPlaysOnce},
                    {"idle1.ska"},
                    {"idle2.ska", kPlaysOnce},
                    {"attack.ska", kPlaysOnce},
                    {"walk.ska"},
                    {"block.ska", kPlaysOnce}});
}

void instSetup_knight1(int slot) {
    Instance* self = &inst[slot];
    self->code = knightCode;
    self->destroyCode = del_enemy;
    self->flags |= kWalkerFlagArrived | kFlagHomingTarget;
    // One time for each clip in loading order; the last, 1.0, is the block's.
    Walker& walker = setUpWalker(self, {0.5f, 0.0f, kLongTimer, kLongTimer, kLongTimer, 1.0f});
    walker.targetSpeed = 0.004f;
    walker.boneFrameA = attachFrameToBone(self, kSwordNode);
    walker.boneFrameB = attachFrameToBone(self, kHipsNode);
    // The trail follows the sword's frame, so that must be attached first.
    walker.extraInst =
        InstanceRef::fromSlot(createTrail(slot, 0, 600, walker.boneFrameA, kTrailFromFrame, 0.0f, 0.15f, 0.0f));
    init_shadow(slot);
}

void knightCode(Instance* self) {
    if (self->camDist > kActiveRange || !dorrelInst) return;
    auto& walker = record<Walker>(self);
    const RwV3d before = self->pos;
    updateBones(self);
    lowerTimer(self, walker);
    turn2Face(self, 2.0f);

    switch (walker.state) {
    case WalkerState::Idle: stand(self, walker); break;
    case WalkerState::Walking: walk(self, before); break;
    case WalkerState::Attacking: attack(self, walker); break;
    case WalkerState::Blocking: block(self, walker); break;
    default: break;
    }

    if (isTouchedBy(self, spiritBlastCode, 0.3f)) {
        startAttack(self, kClipBlock, WalkerState::Blocking);
        self->animSpeed = 2.0f;
    }
    if (isTouchedBy(self, shieldCode, 0.08f)) {
        // knightCode will not run again to do it.
        switchTrailOff(self);
        self->code = dieFadeCode;
    }
    // Unseen he still acts, but he does not push the hero out of his body.
    if (!self->visible) return;
    pushOutOfBody(dorrelInst->pos, self, 0.08f);
    posRotObject(self);
}

void dffSetup_knight2() {
    loadEnemyClips(g_objTOC_findIndexForName("knight2"), "MODELS/MEDIEVAL/baddies/KNIGHT2/",
                   {{"shoot.ska", kPlaysOnce}, {"walk.ska"}});
}

void instSetup_knight2(Instance* self) {
    self->animSpeed = 1.0f;
    // Advancing the clip is all he does: he has no states and no reaction to hits here.
    self->code = updateBones;
    setAtomicFlags(self, kAtomicRender);
    self->flags |= kFlagHomingTarget;
}

/*
 * Drives the chase and the blade of a walker with a territory. `guardTerritory` picks target, clip
 * and state; turning and stepping are left to turn2Face, which follows `walker.target`. During a
 * swing `swingSword` lights the trail and tests the tip, and `switchTrailOff` must run afterwards
 * so that the next swing can start its trail anew.
 */
#include "enemies/common/swordsman.h"

#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "fx/trails/weapon_trail.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"

namespace {

constexpr float kTerritoryHeight = 0.9f;
constexpr float kTipReach = 0.098f;
constexpr int kTrailRows = 20;

bool heroIsInTerritory(const Instance* self, const Walker& walker, float radius) {
    const RwV3d& hero = dorrelInst->pos;
    if (self->pos.y < hero.y - kTerritoryHeight || self->pos.y > hero.y + kTerritoryHeight) return false;
    // Measured from home, not from the walker, so a chase cannot draw him ever further away.
    return vecRange(hero, walker.homePos) < radius;
}

}  // namespace

void guardTerritory(Instance* self, float territoryRadius, float attackRange) {
    auto& walker = record<Walker>(self);
    if (!heroIsInTerritory(self, walker, territoryRadius)) {
        // Without the flag test the walk home would restart on each frame.
        if (self->flags & kWalkerFlagChasing) returnToRoamPoint(self);
        return;
    }

    if (self->clip != kWalkerClipWalk) {
        blendToClip(self, kWalkerClipWalk, walker.clipTimes[kWalkerClipWalk]);
        walker.state = WalkerState::Walking;
    }
    // A pointer to the live position, so the chase follows the hero as he moves.
    walker.target = &dorrelInst->pos;
    self->flags |= kWalkerFlagChasing;
    if (mayAttackHero(self, attackRange)) startAttack(self);
}

void swingSword(Instance* self, float bladeLength, RwRGBA trailColour) {
    auto& walker = record<Walker>(self);
    if (!walker.trailOn) {
        if (walker.extraInst) activateTrail(walker.extraInst, kTrailRows, trailColour);
        walker.trailOn = true;
    }

    const RwV3d tip = bonePoint(self, walker.boneFrameA, {0.0f, 0.0f, -bladeLength});
    if (vecRange(tip, dorrelInst->pos) < kTipReach && !dorrelInst->hitLink) dorrelInst->hitLink = self;
}

void switchTrailOff(Instance* self) {
    auto& walker = record<Walker>(self);
    if (walker.trailOn && walker.extraInst) deactivateTrail(walker.extraInst);
    walker.trailOn = false;
}

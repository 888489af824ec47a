/*
 * Keeps a swordsman hidden until the ship's stage leaves kShipKegs, then has him guard a strip of
 * deck, fight and fall apart. Setup installs pirateWait as his code and parks knight2Code in
 * savedCode; the wait swaps the two. A fighting frame acts or thaws, then takes damage, and stops
 * there if he dies or an ice shot lands; otherwise it settles collisions and places him. Deaths
 * are added up in dorrelPuzzles.knightsDefeated, which the setup of any one pirate zeroes, so the
 * whole crew must be set up before the first falls.
 */
#include "enemies/ghost_pirate.h"

#include "enemies/common/contact.h"
#include "enemies/common/freeze.h"
#include "enemies/common/swordsman.h"
#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/pickups/pickup.h"
#include "fx/trails/weapon_trail.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/level.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"
#include "world/waypoints.h"

namespace {

constexpr int kHitPoints = 8;
// Compared with the defeat count by equality, so the fire comes with the eighth defeat and a ninth
// brings no second one.
constexpr int kCrewSize = 8;
constexpr float kWalkSpeed = 0.005f;
constexpr float kStepLength = 0.0043f;
constexpr float kAttackRange = 0.25f;
constexpr float kTerritoryRadius = 3.0f;
constexpr float kDeckHalfWidth = 1.1f;
constexpr float kBladeLength = 0.1f;
constexpr RwRGBA kTrailColour{90, 30, 60, 40};

enum Node { kNodeHips = 1, kNodeSword = 26 };

// Nothing here times the stagger: act waits for the clip to finish and then calls recover.
void stagger(Instance* self) {
    cutToClip(self, kPirateClipGetHit, kLongTimer);
    record<Walker>(self).state = WalkerState::Staggered;
}

void recover(Instance* self, Walker& walker) {
    cutToClip(self, kPirateClipIdle, randomIdleTime());
    walker.state = WalkerState::Idle;
    self->hitLink = nullptr;
}

void act(Instance* self, const GhostPirate& pirate) {
    auto& walker = record<Walker>(self);
    // Taken before anything in this frame can move him, since the walking clip is matched to the
    // way covered from here.
    const RwV3d before = self->pos;
    updateBones(self);
    lowerTimer(self, walker);
    turn2Face(self, 2.0f);
    // Only x is held. With deckX at the world's middle less 3.6, he stays between 4.7 and 2.5
    // short of the middle. A move made later in the frame is brought back on the next one.
    self->pos.x = clampTo(self->pos.x, pirate.deckX - kDeckHalfWidth, pirate.deckX + kDeckHalfWidth);

    switch (walker.state) {
    case WalkerState::Walking:
        guardTerritory(self, kTerritoryRadius, kAttackRange);
        switchTrailOff(self);
        matchClipToStride(self, before, kStepLength);
        break;
    case WalkerState::Idle:
        guardTerritory(self, kTerritoryRadius, kAttackRange);
        alternateIdleClips(self);
        switchTrailOff(self);
        break;
    case WalkerState::Attacking:
        swingSword(self, kBladeLength, kTrailColour);
        if (animFinished(self)) startIdling(self);
        self->animSpeed = 1.0f;
        break;
    case WalkerState::Staggered:
        switchTrailOff(self);
        if (animFinished(self)) recover(self, walker);
        break;
    default: break;
    }
}

// The last of the crew leaves the fire that burns the bulkhead down.
void fallApart(Instance* self) {
    init_SoundFXCount(kBankVoices, self->pos, kVoiceSkeletonDie, kPositional, 42, 2.0f, 2.0f);
    scatterPirateBones(self->pos);
    del_inst(self);
    if (++dorrelPuzzles.knightsDefeated != kCrewSize) return;

    const AiPathNode* node = findWaypoint("AI Node13");
    initPickup(node ? node->position : self->pos, kPickupFire, kRespawnWhenOutOfFire, nullptr);
}

// False when that ends his frame.
bool takeDamage(Instance* self, GhostPirate& pirate) {
    const int damage = hitByDorrelWeapons(self->pos, self, 0.1f);
    // Undamaged pirates leave here, except one whose hitPoints are already below 0: at -1 he
    // passes this test, takes 0 damage and falls apart below.
    if (damage == 0 && pirate.hitPoints >= 0) return true;

    pirate.hitPoints -= damage;
    if (damage == kDamageIceShot) freezeEnemy(self);
    if (pirate.hitPoints < 1) {
        fallApart(self);
        return false;
    }
    // A frozen pirate loses hit points but keeps his pose; knight2Code staggers him when he thaws.
    if (!isFrozen(self)) stagger(self);
    // The ice shot ends the frame even though he lives, so he is neither collided nor placed until
    // the next one.
    return damage != kDamageIceShot;
}

}  // namespace

void dffSetup_gPirate(int tocIndex) {
    // The order must follow PirateClip, whose values pick the clips: gethit is 0, walk is 4, gun
    // is 6.
    loadEnemyClips(tocIndex, "MODELS/SPIRIT/baddies/gpirate/",
                   {{"gethit.ska", kPlaysOnce},
                    {"idle01.ska"},
                    {"idle02.ska", kPlaysOnce},
                    {"attack.ska", kPlaysOnce},
                    {"walk.ska"},
                    {"run.ska"},
                    {"gun.ska", kPlaysOnce}});
    // scatterPirateBones finds both models by name, so they have to be loaded before a pirate
    // dies.
    g_objTOC_loadDffByName("bone");
    g_objTOC_loadDffByName("skull");
}

void instSetup_gPirate(Instance* self) {
    auto& walker = setUpWalker(self, {0.62f, 0.0f, kLongTimer, kLongTimer, kLongTimer, kLongTimer, kLongTimer});
    walker.targetSpeed = kWalkSpeed;
    walker.boneFrameA = attachFrameToBone(self, kNodeSword);
    walker.boneFrameB = attachFrameToBone(self, kNodeHips);
    // The trail hangs on the sword's frame, so boneFrameA has to be attached first.
    walker.extraInst =
        InstanceRef::fromSlot(createTrail(self->index, 0, 600, walker.boneFrameA, kTrailFromFrame, 0.03f, 0.0f, 0.15f));
    record<GhostPirate>(self) = {.deckX = WorldMiddle.x - 3.6f, .hitPoints = kHitPoints};

    self->soundSet = kCuesGhostPirate;
    record<SoundCues>(self) = {.nextFoot = Foot::Right, .swordStep = SoundCues::kArmed};
    self->destroyCode = del_enemy;
    init_shadow(self->index);
    floorCode(self);

    self->savedCode = knight2Code;
    self->code = pirateWait;
    self->renderMode = RenderMode::World;
    self->flags |= kWalkerFlagNoCollision;
    dorrelPuzzles.knightsDefeated = 0;
}

// The change of stage that releases him is the same one that makes gunPirateCode remove its
// pirates. The fighting code first runs on the call after the swap.
void pirateWait(Instance* self) {
    if (dorrelPuzzles.shipStage == kShipKegs) return;
    self->code = self->savedCode;
    self->renderMode = RenderMode::Blended;
    self->flags |= kFlagHomingTarget;
}

void knight2Code(Instance* self) {
    auto& pirate = record<GhostPirate>(self);
    hurtHeroOnTouch(self, 0.23f);
    if (!isFrozen(self)) {
        act(self, pirate);
    } else if (thawStep(self)) {
        // Reached once the thaw is complete: he staggers first, and goes back to idling through
        // recover.
        stagger(self);
    }
    if (!takeDamage(self, pirate)) return;

    collideObjCode(self, knight2Code, 0.1f, self->pos.y - 0.02f, self->pos.y + 0.02f);
    if (!self->visible) return;
    // Worked out on a copy, because pushDorrel needs the hero's old position as well as the new
    // one.
    RwV3d pushed = dorrelInst->pos;
    if (pushOutOfBody(pushed, self, 0.08f)) pushDorrel(gObjMove, dorrelInst->pos, pushed);
    posRotObject(self);
}

// Both kinds of pirate use this when they die. Callers that also move the pirate do so afterwards,
// so that the pieces start where he stood.
void scatterPirateBones(const RwV3d& pos) {
    explodeAtomics(pos, 3, g_objTOC_findIndexForName("bone"), 100, 0.05f, 0.2f, 0.03f, 20.0f, 0.0004f);
    explodeAtomics(pos, 1, g_objTOC_findIndexForName("skull"), 100, 0.05f, 0.2f, 0.03f, 20.0f, 0.0004f);
    createSpriteDebris(pos, sprites[kSpriteBone], 2, 4, true, 0.045f, 0.01f, 20.0f);
}

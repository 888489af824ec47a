/*
 * Runs two objects that are linked by shipStage. A fire shot at the hold door burns the dropped
 * kegs, hides the door and sets the stage to kShipHoldOpen, which is what the hatch's trigger
 * waits for. The hatch then swings up, and slams once the hero is just beneath it. The hold door
 * stays as a hidden object until he has gone below, then comes back solid and clears the deck.
 */
#include "worlds/spirit/ship/hold_door.h"

#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/shots/spirit_blast.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/generic/wait_for_trigger.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/ship/keg.h"
#include "worlds/spirit/ship/peaks.h"

namespace {

constexpr std::uint32_t kHatchFlagCreaked = 0x2;
constexpr float kHatchOpenAngle = 80.0f;
constexpr float kHatchSlamSpeed = -8.0f;

void powderCloud(const RwV3d& pos) { createExplosionCloud2(pos, 10, sprites[kSpriteFireball], 0.06f); }

void igniteKegs(const RwV3d& door) {
    for (Instance* keg : listedObjects()) {
        // A keg is known by its drop code, so one that is still waiting or being carried is left
        // alone.
        if (keg->code != carryKegDropCode) continue;
        powderCloud(keg->pos);
        del_inst(keg);
    }
    for (int cloud = 0; cloud < 8; ++cloud) {
        // Spreads the clouds up to 0.25 to each side of the door in x and z.
        powderCloud(door + RwV3d{0.5f * randOneNew() - 0.25f, 0.0f, 0.5f * randOneNew() - 0.25f});
    }
}

bool heroHasGoneBelow(const Instance* door) {
    if (dorrelInst->pos.y >= door->pos.y - 0.1f || objRange(door, dorrelInst) >= 1.4f) return false;
    // Being below is not enough: the door must be out of view, or he must be pointing down by more
    // than about 24 degrees.
    return !door->visible || dorrelInst->frame->matrix.at.y < -0.4f;
}

void creak(const Instance* hatch) {
    init_SoundFXCount(kBankSounds, hatch->pos, kSoundShipHatch, kPositional, 140, 3.0f, 3.0f);
}

}  // namespace

void shipDoorBlowItUp(Instance* self) {
    if (hitByDorrelWeapons(self->pos, self, 0.1f) == 0) return;
    const auto* blast = findRecord<SpiritBlast>(self->hitLink);
    // Other weapons and other shot types get this far too; they leave the door as it was.
    if (!blast || blast->type() != kShotFire) return;

    igniteKegs(self->pos);
    dorrelPuzzles.shipStage = kShipHoldOpen;
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 117, 2.0f, 3.0f);
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk1], 2, 15, true, 0.25f, 0.02f, 5.0f);
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk2], 2, 12, true, 0.1f, 0.02f, 7.0f);

    setAtomicFlags(self, 0);
    self->code = shipDoorShut;
    // heroHasGoneBelow() reads the door's visible flag, and a hidden door should no longer draw
    // homing shots.
    self->flags = (self->flags & ~kFlagHomingTarget) | kFlagVisibilityTested;
}

// What lies on deck is out of sight for good, so it goes too.
void shipDoorShut(Instance* self) {
    if (!heroHasGoneBelow(self)) return;

    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
    self->code = nullptr;
    for (Instance* skiff : instancesOfType("skiff")) setAtomicFlags(skiff, 0);
    for (Instance* crate : instancesOfType("crate")) del_inst(crate);
}

void scriptExe_setupAs_shipDoor(Instance* self) {
    self->code = shipDoorCode;
    // Holds the swing in degrees a frame, which shipDoorCode() adds to angX; it does not move the
    // hatch.
    self->motion.velocity.y = 1.0f;
    instSetup_waitForTrigger(self->index);
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
    record<WaitForTrigger>(self) = {kShipHoldOpen, &dorrelPuzzles.shipStage};
    recenter_object(self);
}

void shipDoorCode(Instance* self) {
    if (!(self->flags & kHatchFlagCreaked)) {
        creak(self);
        self->flags |= kHatchFlagCreaked;
    }

    float& swingSpeed = self->motion.velocity.y;
    self->angX += swingSpeed;
    // Tested one degree past the resting angle, so it runs once: the angle goes 80, 81, back to
    // 80, and with no speed it stays there.
    if (self->angX == kHatchOpenAngle + 1.0f) {  // so it has to be placed at a whole angle
        setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
        swingSpeed = 0.0f;
        self->angX = kHatchOpenAngle;
    } else if (self->angX <= 0.0f) {
        creak(self);
        swingSpeed = 0.0f;
        self->code = nullptr;
    }

    // The zone lies 0.1 to 0.2 below the hatch, so he has passed through when it slams. From 80
    // degrees at -8 a frame it is shut ten frames later.
    if (hitObjCode(self, playerCode, 0.5f, self->pos.y - 0.2f, self->pos.y - 0.1f)) {
        swingSpeed = kHatchSlamSpeed;
        wipeOut = true;
    }
    // On the frame that shuts the hatch its code is cleared and no later call will pose it, so it
    // is posed even when out of view.
    if (self->visible || !self->code) posRotObject(self);
}

/*
 * Pairs each floor with its nearest barrel and waits for a spirit blast to hit that barrel. The
 * hit raises the shared shipStage, then blows up and deletes both objects. The floors know of each
 * other through shipStage alone: the one that breaks when the stage is already
 * kShipFirstFloorBroken wakes the captain.
 */
#include "worlds/spirit/ship/barrel_floor.h"

#include "enemies/pirate_captain.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/bursts/sprite_debris.h"
#include "hero/damage.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kActiveRange = 5.0f;

struct BarrelFloor {
    InstanceRef barrelIndex;
};

void splinter(const RwV3d& pos, float largeSize, float smallSize) {
    createSpriteDebris(pos, sprites[kSpriteWoodChunk1], 2, 7, false, largeSize, 0.02f, 10.0f);
    createSpriteDebris(pos, sprites[kSpriteWoodChunk2], 2, 7, false, smallSize, 0.02f, 10.0f);
}

void blowUp(Instance* floor, Instance* barrel) {
    createExplosionCloud(floor->pos, 9, 0.09f);
    createExplosionCloud(barrel->pos, 10, 0.11f);
    splinter(floor->pos, 0.25f, 0.1f);
    splinter(barrel->pos, 0.28f, 0.15f);
    createSpriteBlast(floor->pos, 255, 12, kDefaultFlash, 0.05f, 1.0f, 0.07f);
    init_SoundFXCount(kBankSounds, floor->pos, kSoundWoodCrash, kPositional, 80, 4.0f, 1.0f);
    init_SoundFXCount(kBankSounds, floor->pos, kSoundWoodCrack, kPositional, 55, 4.0f, 1.0f);
    // The deletions come last, because the effects above read both positions.
    del_inst(floor);
    del_inst(barrel);
}

}  // namespace

void instSetup_Floor1(Instance* self) {
    self->code = floor1Code;
    self->flags |= kFlagVisibilityTested;
    lightMeOff(self);
}

void floor1Code(Instance* self) {
    if (!self->visible || self->camDist > kActiveRange) return;

    InstanceRef& barrel = record<BarrelFloor>(self).barrelIndex;
    // Looked up on the first frame in range and kept. If no barrel is found the reference stays
    // empty, and the search is repeated next frame.
    if (!barrel) barrel = InstanceRef::fromSlot(getClosestInstance(BARREL, self->pos));
    if (!barrel) return;

    if (!hitSpiritBlast(barrel, barrel->bboxMax.x + 0.1f, barrel->pos.y, barrel->pos.y + barrel->bboxMax.y)) {
        posRotObject(barrel);
        return;
    }
    // Tested before the stage is raised, so it tells what had happened before this floor broke.
    if (dorrelPuzzles.shipStage == kShipFirstFloorBroken) {
        for (Instance* captain : instancesOfType("pirate_captain")) wakePirateCaptain(captain);
    }
    ++dorrelPuzzles.shipStage;
    // Has to be the last step, since it deletes self.
    blowUp(self, barrel);
}

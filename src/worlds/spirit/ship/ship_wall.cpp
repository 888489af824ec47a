/*
 * Holds a bulkhead undrawn until the hold is open, then draws it and lets fire wear it down. Each
 * frame shipWallCode looks for a blast in the wall's box and counts it if it is a fire shot. When
 * the count passes the limit, burnDown plays the effects, puts the pirates' hit points below zero
 * and deletes the wall.
 */
#include "worlds/spirit/ship/ship_wall.h"

#include "enemies/ghost_pirate.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/shots/spirit_blast.h"
#include "hero/damage.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwV3d kHalfSize{1.3f, 0.35f, 0.1f};
// The count must exceed this, and a frame adds one at most, so the wall burns down at the eleventh
// counted frame.
constexpr int kFireHitsWithstood = 10;

struct ShipWall {
    int fireHits = 0;  // a shot counts in every frame that it spends in the wall's box
};

void burnDown(Instance* self) {
    createExplosionCloud(self->pos, 9, 0.06f);
    for (int flame = 0; flame < 16; ++flame) {
        // The third axis, along which the flames shoot, is world up. X cross -Z gives Y, so the
        // axes stay right-handed.
        const RwMatrix upward{kAxisX, -kAxisZ, kAxisY, self->pos + scaled(randVectorPM(), self->bboxMax)};
        createCannonFire(upward, 0.02f, 0.015f);
        createCannonSmoke(upward, 0.012f, 0.014f);
    }
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk1], 2, 10, true, 0.25f, 0.02f, 10.0f);
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk2], 2, 8, true, 0.1f, 0.02f, 10.0f);
    createSpriteBlast(self->pos, 255, 10, kDefaultFlash, 0.05f, 1.0f, 0.1f);

    for (Instance* pirate : listedObjects()) {
        // The pirates are not deleted here: they get -1 hit points, and acting on that is left to
        // their own code.
        if (pirate->code == knight2Code) record<GhostPirate>(pirate).hitPoints = -1;
    }
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 118, 4.0f, 10.0f);
    del_inst(self);
}

}  // namespace

void instSetup_ShipWall(Instance* self) {
    setAtomicFlags(self, kAtomicCollisionTest);
    self->renderMode = RenderMode::World;
    self->code = shipWallCode;
}

void shipWallCode(Instance* self) {
    if (dorrelPuzzles.shipStage < kShipHoldOpen) return;
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);

    auto& wall = record<ShipWall>(self);
    if (Instance* blast = hitSpiritBox(self, kHalfSize)) {
        if (record<SpiritBlast>(blast).type() == kShotFire) {
            ++wall.fireHits;
            createSpriteDebris(blast->pos, sprites[kSpriteWoodChunk1], 5, 3, true, 0.08f, 0.01f, 5.0f);
        }
        // The link is cleared on both sides whatever the type of shot, so neither object carries
        // the contact into later code.
        self->hitLink = blast->hitLink = nullptr;
    }
    if (wall.fireHits > kFireHitsWithstood) burnDown(self);
}

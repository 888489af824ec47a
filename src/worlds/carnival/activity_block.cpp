/*
 * Handles the two kinds of item gathered in the first quest phase. Both stay hidden until questNum
 * reaches that phase and the hero exists, and taking one raises the same two counters with a
 * sparkle and a sound. A loose piece is then deleted, while a block swaps its code function and
 * from then on is placed afresh on the cannon's ring each frame. The block's record carries its
 * place in the ring and its cannon from the first function to the second.
 */
#include "worlds/carnival/activity_block.h"

#include "frame/maths.h"
#include "frame/text.h"
#include "fx/particle_motions.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/circus_cannon.h"
#include "worlds/carnival/parts.h"

namespace {

constexpr int kUnknownPlace = -1;
constexpr float kPieceReach = 0.098f;

struct ActivityBlock {
    int slot = kUnknownPlace;  // in the ring round the cannon
    InstanceRef cannon;
};

// Places count from 0 but the catalogue names from 1, so "actblk3" is place 2.
int placeInRing(const Instance* self) {
    for (int place = 0; place < kCarnivalPiecesGoal; ++place) {
        if (self->tocIndex == g_objTOC_findIndexForName(formatText("actblk%i", place + 1))) return place;
    }
    return kUnknownPlace;
}

void countItem() {
    ++dorrelPuzzles.carnivalPiecesTotal;
    ++dorrelPuzzles.carnivalPiecesFound;
}

}  // namespace

void sparkleAt(const Instance* item) { splashPartCode(item->pos, 40, sprites[kSpriteSparkle], kSplashMixed); }

void lvl06_actBlock_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    record<ActivityBlock>(self) = {};
    // Once the cannon quest is done, the block's first run simply deletes it.
    self->code = isQuestDone(kQuestCannon) ? del_inst : lvl06_actBlock_code_pickMeUp;
    setAtomicFlags(self, 0);
}

void lvl06_actBlock_code_pickMeUp(Instance* self) {
    auto& block = record<ActivityBlock>(self);
    // Both look-ups are repeated each frame until they succeed, and they come before the quest
    // test, so they are normally settled before the block can be touched.
    if (block.slot < 0) block.slot = placeInRing(self);
    if (!block.cannon) block.cannon = firstOfType("circcan1");
    if (questNum != kPhaseFirstQuest || !dorrelInst) return;

    setAtomicFlags(self, kAtomicRender);
    if (!(distanceSquared(self->pos, dorrelInst->pos) < square(self->radius + dorrelInst->radius))) return;
    // With no cannon to go to, a touched block is deleted without being counted.
    if (!block.cannon) return del_inst(self);
    ++record<CircusCannon>(block.cannon).blocksPlaced;
    self->code = lvl06_actBlock_codePlaceOnCannon;
    sparkleAt(self);
    countItem();
    init_SoundFXCount(kBankSounds, self->pos, kSoundBlockCollect, kPositional, 59, 1.0f, 1.0f);
}

void lvl06_actBlock_codePlaceOnCannon(Instance* self) {
    const auto& block = record<ActivityBlock>(self);
    Instance* cannon = block.cannon;
    if (!cannon) return;
    const auto& ring = record<CircusCannon>(cannon);
    // The ring's places are 60 degrees apart and turn with the cannon's angX: place 2 lies at angX
    // + 119.
    const float bearing = cannon->angX - 1.0f + 60.0f * static_cast<float>(block.slot);
    // The factors apply from left to right: tilt the block, move it out to the ring's radius,
    // swing it to its bearing, shift it to the pivot, then turn and move it with the cannon.
    // Changing the order would swing it about the wrong centre.
    self->frame->matrix = rotationMatrix(kAxisX, -65.0f) * translationMatrix({0.0f, 0.1f, 0.4245f}) *
                          rotationMatrix(kAxisY, bearing) * translationMatrix({ring.pivotX, 0.0f, ring.pivotZ}) *
                          rotationMatrix(kAxisY, cannon->angY) * translationMatrix(cannon->pos);
    self->pos = self->frame->matrix.pos;
}

void instSetup_cannonPiece(Instance* self) {
    setAtomicFlags(self, 0);
    self->code = cannonPieceCode;
}

void cannonPieceCode(Instance* self) {
    if (!self->visible || questNum != kPhaseFirstQuest || !dorrelInst) return;
    setAtomicFlags(self, kAtomicRender);
    if (!(objRange(self, dorrelInst) < kPieceReach)) return;
    countItem();
    sparkleAt(self);
    init_SoundFXCount(kBankSounds, self->pos, kSoundArmourPickup, kPositional, 38, 1.0f, 1.0f);
    // Deletion comes last because the sparkle and the sound still read the piece's position.
    del_inst(self);
}

/*
 * Fits the witch to the level she stands on. In the castle she waits for the broken seals, or has
 * nothing left to say once that quest is done; on the ship she starts out of sight; in the house
 * she is exhausted from the start. Other levels leave her with the common setup alone.
 */
#include "hero/companions/good_witch.h"

#include "frame/level_request.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "hero/companions/wand_glow.h"
#include "script/generic/placement.h"
#include "world/animation.h"

namespace {

constexpr int kWandBone = 33;

void lightWand(const CharacterSetup& witch) {
    createWandGlow(witch.self, witch.talker.boneB, nullptr, {255, 255, 255, 255});
}

void waitForSeals(CharacterSetup& witch) {
    if (isQuestDone(kQuestSeals)) {
        witch.exhaust();
        return;
    }
    dorrelPuzzles.sealsBroken = 0;
    witch.waitFor(dorrelPuzzles.sealsBroken, kSealsGoal);
    skipIfGiven(kQuestSeals);
}

// Far below the deck, until the captain is beaten.
void hideUnderShip(CharacterSetup& witch) {
    // Changing pos is not enough: position_object has to follow to move the placed object along.
    witch.self->pos.y -= 100.0f;
    position_object(witch.self);
    witch.talker.talkHalfAngle = 80.0f;
}

}  // namespace

void dffSetup_goodWitch(int catalogueIndex) { loadCharacter(kGoodWitchClipSet, catalogueIndex); }

void instSetup_goodWitch(int slot) {
    CharacterSetup witch(slot);
    witch.useSoundCues(kCuesGoodWitch);
    // Must come before lightWand, which hangs the glow on this bone.
    witch.talker.boneB = attachFrameToBone(witch.self, kWandBone);

    if (level == kCastleLevel) {
        waitForSeals(witch);
        lightWand(witch);
    } else if (level == kShipLevel) {
        hideUnderShip(witch);
        lightWand(witch);
    } else if (level == kHouseLevel) {
        witch.exhaust();
    }
}

/*
 * Turns a placed instance into a talking character. The constructor binds the instance and its
 * Talker record and runs setup_npc; the other methods then write the particulars of one character
 * into that record, into other records or into the instance itself, so they need a finished
 * constructor.
 */
#include "hero/companions/character_setup.h"

#include "frontend/dialogue.h"
#include "script/generic/wait_for_trigger.h"
#include "script/object_catalogue.h"
#include "world/animation.h"

void loadCharacter(const CharacterClipSet& clips, int catalogueIndex, std::string_view handOut) {
    loadCharacterClips(clips, catalogueIndex);
    if (!handOut.empty()) g_objTOC_loadDffByName(handOut);
}

CharacterSetup::CharacterSetup(int slot, Idling idling) : self(&inst[slot]), talker(record<Talker>(self)) {
    setup_npc(slot, static_cast<int>(idling));
}

void CharacterSetup::useBones(int boneA, int boneB) {
    talker.boneA = attachFrameToBone(self, boneA);
    talker.boneB = attachFrameToBone(self, boneB);
}

void CharacterSetup::handOut(std::string_view model, int boneA, int boneB) {
    useBones(boneA, boneB);
    // A type that borrows another's model has had no load step of its own.
    talker.handOutModel = g_objTOC_loadDffByName(model);
}

void CharacterSetup::useSoundCues(SoundSet set) {
    self->soundSet = set;
    record<SoundCues>(self).step = SoundCues::kArmed;
}

// Keeps the address of the counter and not its value, so the counter must outlive the character.
// The same holds for sleepUntil.
void CharacterSetup::waitFor(const int& counter, int target) {
    talker.waitCounter = &counter;
    talker.waitTarget = target;
}

void CharacterSetup::sleepUntil(const int& counter, int target) {
    instSetup_waitForTrigger(self->index);
    record<WaitForTrigger>(self) = {.target = target, .counter = &counter};
}

// Only ever sets the flag; getQuestNum clears it when an exchange ends.
void skipIfGiven(Quest quest) {
    if (isQuestGiven(quest)) skippable = true;
}

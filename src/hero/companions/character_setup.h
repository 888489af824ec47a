// The words in which the character types are set up.
#pragma once

#include <string_view>

#include "frontend/quest_progress.h"
#include "hero/clip_set.h"
#include "hero/companions/talker.h"
#include "world/sound_cues.h"

enum class Idling { Plain = 1, WithFidget = 2 };

// For the load step: the type's clips, and the model of what it hands over, if anything.
void loadCharacter(const CharacterClipSet& clips, int catalogueIndex, std::string_view handOut = {});

// Makes a placed instance a talking character, and then gives it its particulars.
class CharacterSetup {
public:
    explicit CharacterSetup(int slot, Idling idling = Idling::Plain);

    Instance* const self;
    Talker& talker;

    // Bones are nodes of its own skeleton.
    void useBones(int boneA, int boneB);
    void handOut(std::string_view model, int boneA, int boneB);

    // Its clips make noises, from their first pass on.
    void useSoundCues(SoundSet set);

    // It moves on to its next line when the counter gets there.
    void waitFor(const int& counter, int target);

    // It is hidden and does nothing until the counter gets there.
    void sleepUntil(const int& counter, int target);

    void exhaust() { talker.talkState = TalkState::Exhausted; }
    void leaveWhenDone() { self->flags |= kTalkerFlagLeavesWhenDone; }
    void remove() { self->code = del_inst; }
};

// Lets the player skip what he heard on an earlier visit.
void skipIfGiven(Quest quest);

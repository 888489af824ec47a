// What all talking characters share: idling, noticing the hero, and playing an exchange of lines.
#pragma once

#include <cstdint>

#include "hero/companions/speaker.h"
#include "script/instance.h"

// A talking character's own bits of Instance::flags.
inline constexpr std::uint32_t kTalkerFlagEyesShut = 0x1;
inline constexpr std::uint32_t kTalkerFlagLeavesWhenDone = 0x2;  // once exhausted, and out of sight

// In `fidgetTimer`: no fidget until the timer is restarted.
inline constexpr int kFidgetHeldOff = 10000;

enum class TalkState {
    Approach = 0,    // the next line starts when the hero comes near and in front
    Ask = 1,         // the same, on the talk button
    Speaking = 2,    // a line of the exchange that it started
    Listening = 3,   // to another speaker of that exchange
    Absent = 19,     // only animates
    Exhausted = 20,  // has nothing left to say
};

struct Talker {
    TalkState talkState = TalkState::Approach;
    float talkRadius = 0.0f;
    float talkHalfAngle = 0.0f;  // degrees
    int lineIndex = 0;           // the next or running line of its Instance::dialogueEntry

    // When the watched quest counter equals the target, it moves on a line and speaks on approach.
    const int* waitCounter = nullptr;
    int waitTarget = 0;

    // The running exchange.
    InstanceRef lineSpeaker;  // while listening
    bool boxClosed = false;   // the line's box has gone, but its cutscene still holds it
    int specialTimer = 0;     // frames to the line's set piece

    // Idling.
    int idleClips = 0;  // 2 when clip 1 is a fidget
    int fidgetTimer = 0;
    int idleSoundTimer = 0;  // 0 for none

    // Blinking; without a material it does not.
    RwTexture* eyeOpenTexture = nullptr;
    RwTexture* eyeClosedTexture = nullptr;
    RpMaterial* eyeSlot = nullptr;

    // Props, and what it conjures between the two bones for the hero.
    RwFrame* boneA = nullptr;
    RwFrame* boneB = nullptr;
    int handOutModel = 0;
    InstanceRef handOut;
};

// Makes the instance in `slot` a talking character, with one idle clip or two.
void setup_npc(int slot, int idleClips);

void npcCode(Instance* character);
void del_NPC(Instance* character);

// Sets the time to the next fidget afresh.
void restartFidgetTimer(Talker& talker);

// Keeps the hero out of the character's body.
void pushHeroFromBody(Instance* character);

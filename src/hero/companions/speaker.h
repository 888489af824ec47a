// Whoever says a line of dialogue: a character, a boss or the hero.
#pragma once

#include <cstdint>

#include "script/instance.h"

struct charDialogLine;

// On any speaker, while the line lasts.
inline constexpr std::uint32_t kFlagSpeaking = 0x1000000;

inline constexpr int kNoDialogueEntry = -1;

struct Speaker {
    int animStep = 0;  // the place in the running line's list of clips
};

// Blends into the line's first clip, at the speed that makes its one-shot clips last as long as the voice. With no
// clips in the line, the speaker idles.
void playFirstLineClip(Instance* speaker, const charDialogLine& line);

// Starts the next clip of the line being spoken. False, with nothing started, when the list has run out.
// A looping clip plays at speed 1; a one-shot keeps the speed that was fitted to the line.
bool playNextLineClip(Instance* speaker);

// Only steps on: the clip's number, or -1 when the list has run out.
int nextLineClip(Instance* speaker);

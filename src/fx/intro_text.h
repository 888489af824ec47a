// The story text that opens a new game: one glowing, twinkling particle for each character.
#pragma once

#include <string_view>

struct Instance;

// Shows Latin-1 text for `duration` frames, fades included. It goes at once when INTRO_TEXT is clear.
void createIntroText(std::string_view text, int duration);

void introTextCode(Instance* self);
void introTextDrawcode(Instance* self);

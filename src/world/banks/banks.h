// Fills the sound and sprite banks for the level in `level`. The level switch empties them again.
#pragma once

#include <array>
#include <span>

#include "platform/engine/fwd.h"
#include "world/banks/sprite_ids.h"

struct SpriteFile;

// By SpriteId. A slot that the level has not loaded is null.
inline std::array<RwTexture*, 256> sprites{};

// The texture in a slot that came from a script; null for a number that is no slot.
inline RwTexture* spriteAt(int slot) { return slot >= 0 && slot < std::ssize(sprites) ? sprites[slot] : nullptr; }

void loadSprites();
void loadSound();

void loadSpeech_English();
void loadSpeech_French();
void loadSpeech_German();
void loadSpeech_Spanish();
void loadSpeech_Italian();

// The title's few sounds and pictures, instead of all the above.
void loadTitleBanks();

// Reads one of the lists of sprite_lists.h. It leaves the image path at the last entry's folder.
void loadSpriteList(std::span<const SpriteFile> files);

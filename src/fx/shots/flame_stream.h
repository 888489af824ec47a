// A jet of fire that hurts the hero, breathed from a frame of its owner for as long as the owner lives.
#pragma once

#include <cstdint>

#include "script/instance.h"

// It burns while `*switchWord`, a global or a field of the owner, has a bit of the mask; always, without a word or a
// mask. Without a hand it leaves along the owner's facing. `texture` is a slot of `sprites`. Returns the slot.
int create_flamer(Instance* owner, RwFrame* hand, int capacity, const std::uint32_t* switchWord,
                  std::uint32_t switchMask, int texture, float speed, float size, float growth);
void flamerCode(Instance* self);

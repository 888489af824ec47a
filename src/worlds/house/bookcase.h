// The bookcase that slides aside for the right shots in the right order.
#pragma once

#include <array>

#include "script/generic/weapon_hits.h"

// The credits spell it out to a player who finishes with 100 %.
inline constexpr std::array kBookcaseSequence{kDamagePlainShot,   kDamageFireShot, kDamageIceShot, kDamagePlainShot,
                                              kDamageChargedShot, kDamageIceShot,  kDamageFireShot};

// It slides straight away from the newest object of the type "bookcase" nearby, by the distance between the two.
void instSetup_bookcase(int slot);
void bookcaseCode(Instance* self);

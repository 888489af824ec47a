#pragma once

#include "hero/hero.h"

// The current player's hero, whom music, ambience and thunder are measured from. Null on a level without one.
inline Instance* listener() {
    Instance* hero = instanceAt(player_id[player]);
    return isAlive(hero) ? hero : nullptr;
}

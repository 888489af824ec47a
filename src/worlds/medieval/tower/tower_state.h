// How far the hero has got in the wizards' tower: the orbs hold up the main gem's shield, the gem protects the glass
// dome, and under the dome two wizards guard the heart that opens the temple door.
#pragma once

#include "platform/engine/vector.h"

inline bool shieldGone = false;
inline bool gemGone = false;
inline bool glassGone = false;

inline constexpr int kHeartGuardians = 2;
inline int deadWiz = 0;  // guardians beaten

inline RwV3d heartPos;
inline bool gotHeart = false;

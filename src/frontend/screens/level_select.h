// The hidden level select of the title and pause menus, and the switch that reveals it: hold L and R on the first
// row, then press X for on or Y for off.
#pragma once

#include "frame/pad.h"

inline constexpr std::uint32_t kCheatSwitchChord = kPadL | kPadR;
inline constexpr PadButton kCheatSwitchOn = kPadX;
inline constexpr PadButton kCheatSwitchOff = kPadY;

inline bool isCheatSwitchHeld() { return (pad & kCheatSwitchChord) == kCheatSwitchChord; }

// The level last shown can be started.
inline bool unlocked = false;

// Draws the level's line at the top of the screen, as the menu's row `row`.
void choose_Level(int lvl, int row);

// Right and left step through levels 1 to 16. Says whether they did.
bool stepLevelSelect(int& lvl);

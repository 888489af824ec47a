// What the amusement park's mini-games tell the rest of the game.
#pragma once

#include <cstdint>

// Bits of g_lvl06_flags.
inline constexpr std::uint32_t kLvl06Armed = 0x1;  // the mascot has given the quest
inline constexpr std::uint32_t kLvl06RidingCannon = 0x2;
inline constexpr std::uint32_t kLvl06InGallery = 0x4;        // a gallery game has hold of the hero
inline constexpr std::uint32_t kLvl06ShootingGallery = 0x8;  // that game is the ducks, not the bottles
inline constexpr std::uint32_t kLvl06Won = 0x10;
inline constexpr std::uint32_t kLvl06Lost = 0x20;
inline constexpr std::uint32_t kLvl06RestoreBottles = 0x40;
inline constexpr std::uint32_t kLvl06BalloonDown = 0x80;

inline std::uint32_t g_lvl06_flags = 0;

// Enemies hold their fire meanwhile.
inline bool isHeroInMiniGame() { return (g_lvl06_flags & (kLvl06RidingCannon | kLvl06InGallery)) != 0; }

// What the objectives HUD shows of them.
inline int g_lvl06_curBlocks = 0;  // activity blocks placed on the cannon
inline int g_lvl06_maxBlocks = 0;
inline int g_lvl06_curGoal1 = 0;  // hits in the running game: bottles, or ducks
inline int g_lvl06_maxGoal1 = 0;  // 0 while no game is shown
inline int g_lvl06_curGoal2 = 0;  // bulls
inline int g_lvl06_maxGoal2 = 0;
inline float g_lvl06_gallerGameTimer = 0.0f;  // seconds left; -1 while no clock is shown

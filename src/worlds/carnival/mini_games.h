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

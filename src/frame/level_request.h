// Which level is being played, and how to ask for another. A level change is always a request: the render pass counts
// it down, fades the picture out, and switches after the frame in which the count is 1 has been shown.
#pragma once

inline constexpr int kNoLevel = -1;
inline constexpr int kFirstLevel = 1;
inline constexpr int kKnightsLevel = 1;
inline constexpr int kJesterLevel = 2;
inline constexpr int kTowerLevel = 3;
inline constexpr int kThievesLevel = 4;
inline constexpr int kDragonsLevel = 5;
inline constexpr int kFairgroundLevel = 6;
inline constexpr int kShipLevel = 7;
inline constexpr int kJackLevel = 8;
inline constexpr int kSpiritTestsLevel = 9;
inline constexpr int kCastleLevel = 10;
inline constexpr int kBigTopLevel = 11;
inline constexpr int kDynamoLevel = 12;
inline constexpr int kRobotKeysLevel = 13;
inline constexpr int kRobotBossLevel = 14;
inline constexpr int kFinalBattleLevel = 15;
inline constexpr int kHouseLevel = 16;  // the hub, where a new game starts
inline constexpr int kLastLevel = 16;
inline constexpr int kTitleLevel = 99;

// The size of a table indexed by level number; entry 0 belongs to no level.
inline constexpr int kLevelTableSize = kLastLevel + 1;

inline int level = 0;
inline int newlevel = kNoLevel;
inline int oldlevel = kNoLevel;  // before the last switch that changed the level; a reload leaves it

// 0: no request. 1: switch at the end of this frame. More: a countdown, which stands still under the menus.
inline int g_levelChanged = 0;

// Not 0 while the loading cover hides the picture; the cover's alpha is 256 minus this.
inline int loading = 0;

// What the switch does with the game state. With neither set, the live stats become the save record.
inline bool QUIT_GAME = false;        // start afresh at the title
inline bool GAME_HAS_LOADED = false;  // keep what was just read from a card

// Switches at the end of this frame, behind the loading cover.
inline void requestLevelNow(int wanted) {
    newlevel = wanted;
    g_levelChanged = 1;
    loading = 1;
}

// Switches after `count` - 1 more frames of play, fading out over the last of them.
inline void requestLevelIn(int wanted, int count) {
    newlevel = wanted;
    g_levelChanged = count;
}

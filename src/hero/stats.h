// The hero's stats. They live for the whole run; each level's hero takes them over from the save record.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kStatLevels = 17;  // the per-level tables hold levels 0 to 16
constexpr bool hasStats(int levelNumber) { return levelNumber >= 0 && levelNumber < kStatLevels; }
inline constexpr int kGemsPerLevel = 156;
inline constexpr int kChestsPerLevel = 10;
inline constexpr int kMarkTaken = -1;  // in gemTaken and chestOpened

// What a hit takes unless the attacker sets pendingDamage.
inline constexpr int kDefaultDamage = 5;

// Values of selectedShot.
enum SelectedShot : int { kSelectNormal, kSelectFire, kSelectIce };

// Bits of hintsSeen: each hint is shown once in a game.
enum HintBit : int {
    kHintSeenIce = 0x1,
    kHintSeenFire = 0x2,
    kHintSeenLife = 0x4,
    kHintSeenDoubleShot = 0x8,
    kHintSeenBounceShot = 0x10,
    kHintSeenHoming = 0x20,
    kHintSeenSpeed = 0x40,
    kHintSeenPower = 0x80,
    kHintSeenWeight = 0x100,
    kHintSeenChest = 0x200,
    kHintSeenGridWall = 0x400,
    kHintSeenTalk = 0x800,
    kHintsAllSeen = 0xFFF,
    kHintsSilenced = 0xFFFF,  // while a demo plays
};

using GemMarks = std::array<std::array<std::int32_t, kGemsPerLevel>, kStatLevels>;
using ChestMarks = std::array<std::array<std::int32_t, kChestsPerLevel>, kStatLevels>;
using LevelWords = std::array<std::int32_t, kStatLevels>;

// The 32 words that open both the live stats and the save record, in the order of the save file.
struct CarriedStats {
    int fireAmmo = 0;
    int iceAmmo = 0;
    int normalShots = 0;  // only ever shown
    int lives = 0;
    int health = 0;
    int maxHealth = 0;
    int comet = 0;  // boost energy
    int maxComet = 0;
    int power = 0;  // pays for charged shots and scares
    int maxPower = 0;
    int selectedShot = kSelectNormal;
    int doubleAmmo = 0;
    int homingAmmo = 0;
    int bounceAmmo = 0;
    LevelWords levelGems{};
    int totalGems = 0;

    bool operator==(const CarriedStats&) const = default;
};

struct PlayerStats : CarriedStats {
    int greenTimer = 0;  // frames of poison
    int heldTimer = 0;   // frames frozen
    int pendingDamage = 0;
    int blueTimer = 0;            // frames of the blue power-up
    bool respawnInPlace = false;  // the next death returns him to StartPos instead of restarting the level
    GemMarks gemTaken{};
    ChestMarks chestOpened{};
    LevelWords levelVisited{};
    int hintsSeen = 0;
};

inline PlayerStats dorrelStats;

// The limits in force. The upgrade screen raises them.
inline int MAX_HEALTH = 100;
inline int MAX_COMET = 360;
inline int MAX_POWER = 3;

// Shots, power and comet energy cost nothing, a death is undone, and the level list is open.
inline bool CHEAT_ON = false;

// Takes the stats and the limits over from the save record, and restarts the timers.
void initStats();

// One frame of upkeep: limits, comet regeneration, the poison, blue and frozen timers, and the start of a death.
void updateDorrelStats();

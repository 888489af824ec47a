// The treasure chest: shoot its lock off and fly into it, and the gems inside pop out one by one.
#pragma once

#include <optional>

#include "fx/pickups/gems.h"

struct Instance;

// Picks the lock and the lid.
enum class ChestType { A, B, C, DarkBox, LightBox };

// What a chest holds. "chestGems:" replaces the counts of its setup.
struct ChestGems {
    int greenGems = 0;
    int blueGems = 0;
    int redGems = 0;
    int yellowGems = 0;

    int value() const { return greenGems + kGemBlue * blueGems + kGemRed * redGems + kGemYellow * yellowGems; }

    // The same sum, step by step in its order; nothing when a step would not fit in an int. "chestGems:" takes only
    // counts that it vouches for, so `value()` never overflows.
    std::optional<int> checkedValue() const {
        int blue = 0;
        int red = 0;
        int yellow = 0;
        int worth = 0;
        if (__builtin_mul_overflow(kGemBlue, blueGems, &blue) || __builtin_mul_overflow(kGemRed, redGems, &red) ||
            __builtin_mul_overflow(kGemYellow, yellowGems, &yellow) ||
            __builtin_add_overflow(greenGems, blue, &worth) || __builtin_add_overflow(worth, red, &worth) ||
            __builtin_add_overflow(worth, yellow, &worth)) {
            return std::nullopt;
        }
        return worth;
    }
};

// A chest that is not remembered, and is full again at every visit.
inline constexpr int kUnnumberedChest = -1;

// Makes the placed model a chest, on the floor below it. A negative slot only loads the lock and the lid.
void setupInstChest(int slot, ChestType chestType, int chestNumber = kUnnumberedChest);
void chestCode(Instance* self);

// Whether the level's chest of that number had been emptied when the level began.
bool wasChestEmptied(int chestNumber);

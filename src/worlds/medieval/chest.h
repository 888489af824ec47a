// The treasure chest: shoot its lock off and fly into it, and the gems inside pop out one by one.
#pragma once

struct Instance;

// Picks the lock and the lid.
enum class ChestType { A, B, C, DarkBox, LightBox };

// What a chest holds. "chestGems:" replaces the counts of its setup.
struct ChestGems {
    int greenGems = 0;
    int blueGems = 0;
    int redGems = 0;
    int yellowGems = 0;

    int value() const { return greenGems + 2 * blueGems + 5 * redGems + 10 * yellowGems; }
};

// A chest that is not remembered, and is full again at every visit.
inline constexpr int kUnnumberedChest = -1;

// Makes the placed model a chest, on the floor below it. A negative slot only loads the lock and the lid.
void setupInstChest(int slot, ChestType chestType, int chestNumber = kUnnumberedChest);
void chestCode(Instance* self);

// Whether the level's chest of that number had been emptied when the level began.
bool wasChestEmptied(int chestNumber);

// All of the game's chance comes from two tables, filled once and read in order, so that a demo's recorded input meets
// the same decisions again. The order of draws is part of the behaviour: make one draw per statement, or use a braced
// list.
#pragma once

#include <cstdint>

#include "platform/engine/vector.h"

inline constexpr int kRandTableSize = 2081;

// Each table's first entry, its last entry, and the next one to be read.
inline int randSize = 0;
inline float* randStart = nullptr;
inline float* randEnd = nullptr;
inline float* randIndex = nullptr;
inline std::int32_t* randIntStart = nullptr;
inline std::int32_t* randIntEnd = nullptr;
inline std::int32_t* randIntIndex = nullptr;

// Makes the tables and fills them from seed 1.
bool randInit(int count);

// Refills the tables and rewinds both cursors.
void randSeed(int seed);

// 0..1. It can be exactly 1, so an index made from it has to cope with the top value.
inline float randOneNew() {
    if (randIndex > randEnd) randIndex = randStart;
    return *randIndex++;
}

// -1..1.
inline float randOnePMNew() { return (randOneNew() - 0.5f) * 2.0f; }

// 0..2^31 - 1, from the integer table.
inline int randInt() {
    if (randIntIndex > randIntEnd) randIntIndex = randIntStart;
    return *randIntIndex++;
}

// Three draws of -1..1: x, y, z.
inline RwV3d randVectorPM() { return {randOnePMNew(), randOnePMNew(), randOnePMNew()}; }

// The same, made a unit vector.
inline RwV3d randDirection() { return unit(randVectorPM()); }

// A point within `radius` of the origin, denser toward the middle. Always four draws.
RwV3d RwV3dCreateRandPointInSph(float radius);

namespace game {

// 0..32767, from a generator apart from the tables. It only chooses demos, and is never seeded.
inline int rand() {
    static std::uint32_t state = 1;
    state = state * 1103515245 + 12345;
    return static_cast<int>(state >> 16 & 0x7FFF);
}

}  // namespace game

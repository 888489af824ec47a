// The title screen's hidden codes. Holding a chord for three seconds opens an entry mode; the face buttons pressed
// next spell a code. A cheat stays on for the rest of the run.
#pragma once

#include <array>
#include <cstdint>

enum Cheat {
    kCheatComet = 0,   // comet energy never drains
    kCheatHealth = 1,  // health stays full
    kCheatPower = 2,   // charged shots and scares are free
    kCheatLives = 3,   // dying costs no life
    kCheatAmmo = 4,    // special shots are free
    kCheatEverything = 5,
    kCheatCount,
};

struct CheatListener {
    using Code = std::array<std::uint32_t, 6>;  // button bits; a 0 ends a shorter code

    std::uint32_t enabled = 0;  // bit n for cheat n
    bool listening = false;     // the title menu accepts no entry meanwhile
    int holdCounter = 0;
    std::array<Code, kCheatCount> codes{};
    Code entered{};
    int enteredCount = 0;
};
inline CheatListener dorCht;

// Switches every cheat off and writes the codes.
void dorCheat_init();

// Once a frame. Does nothing unless the title menu is up.
void dorCheat_calc();

inline bool dorCheat_get(Cheat cheat) { return (dorCht.enabled >> cheat & 1) != 0; }

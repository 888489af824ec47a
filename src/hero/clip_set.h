// How the hero and the characters name their animation files. The tables are plain data, which the disc tool reads too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// A set of level numbers.
class LevelSet {
public:
    constexpr LevelSet(std::initializer_list<int> levels) {
        for (const int number : levels) bits_ |= bit(number);
    }

    // Every level that is not in this set.
    constexpr LevelSet operator~() const {
        LevelSet others = *this;
        others.bits_ = ~bits_;
        return others;
    }

    constexpr bool has(int number) const { return (bits_ & bit(number)) != 0; }

private:
    // The title level and any other high number share the top bit.
    static constexpr std::uint32_t bit(int number) { return 1u << (number >= 0 && number < 31 ? number : 31); }

    std::uint32_t bits_ = 0;
};

inline constexpr LevelSet kEveryLevel = ~LevelSet(std::initializer_list<int>{});

enum class ClipPlay { Loop, Once };

struct CharacterClip {
    int slot;
    std::string_view name;  // the file is the set's folder + name + ".ska"
    ClipPlay play = ClipPlay::Once;
    LevelSet levels = kEveryLevel;  // where it is loaded; elsewhere the slot stays empty or holds another row's clip
};

struct CharacterClipSet {
    std::string_view type;  // the catalogue type that gets the clips; empty for the type being loaded
    std::string_view folder;
    int clipCount;
    std::span<const CharacterClip> clips;
};

// Fills an animation set with the current level's clips. `catalogueIndex` is the type being loaded.
void loadCharacterClips(const CharacterClipSet& set, int catalogueIndex);

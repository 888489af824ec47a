// What the journal says about each level. Its pages go world by world, not by level number.
#pragma once

#include <array>
#include <string>

inline constexpr int kJournalPages = 16;

// The level of a page; a number beyond the last page comes back unchanged.
int getReverseLevel(int page);

// The page of a level; the first page for a number that is no level.
int getLevel(int levelNumber);

struct JournalPage {
    std::string title;
    std::array<std::string, 4> lines;  // up to three quests, then the gems
};

JournalPage readJournalPage(int page);

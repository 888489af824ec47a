// The save record: the payload of a card file, and also what carries the hero from one level into the next.
#pragma once

#include <cstdint>

#include "hero/stats.h"

// The fields are in the order of the file (save_format.h).
struct SaveRecord : CarriedStats {
    int resumeLevel = 0;
    int progress = 0;  // percent

    // The settings outlast a new game.
    std::uint8_t controlConfig = 0;
    int stereo = 0;
    int surround = 0;
    int subtitles = 0;
    int soundSlider = 0;
    int musicSlider = 0;
    int rumble = 0;
    int hardDifficulty = 0;

    // Gems and chests are numbered as a level places them: the counters hand out the numbers.
    int gemCounter = 0;
    GemMarks gemTaken{};
    int chestCounter = 0;
    ChestMarks chestOpened{};

    LevelWords levelVisited{};
    int hintsSeen = 0;

    int medievalQuestsDone = 0;
    int carnivalQuestsDone = 0;
    int ringContestState = 0;
    int factorySwitchMask = 0;
    int factoryQuestsDone = 0;
    int houseStage = 0;
    int questsDone = 0;
    int questsGiven = 0;

    bool operator==(const SaveRecord&) const = default;
};

// The state as of the entry into the current level, or as of the last save made in it.
inline SaveRecord dorrelSaveData;

// Gem totals of the loaded level.
inline int MAX_NUM_OF_GEMS_PER_LEVEL = 0;
inline int NUM_OF_GEMS_INSTANCES_PER_LEVEL = 0;

// New-game values for the hero's stats, his maxima and the quest record.
void setDorrelStatstoDefault();

// New-game values for the record and the hero's maxima. The record keeps its settings and its hint bits.
void setSaveGameDataToDefault();

// Takes the live stats, quests and settings into the record.
void setSaveDataFromStat();

// The reverse, after a card load.
void setDorrelStatFromSaveData();

// The hero's share of that: his stats and maxima, the gem and chest marks, the visited levels and the hint bits.
void restoreHeroFromSaveData();

// Takes a snapshot and gives the record to put on a card. A dying hero is stored as his respawn would leave him.
SaveRecord resumableSnapshot();

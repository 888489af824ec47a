/*
 * Copies the running game's state into dorrelSaveData and back. While playing, hero stats, quest
 * words and settings live in separate globals; setSaveDataFromStat gathers them and
 * setDorrelStatFromSaveData spreads them out again. The hero's maxima exist both in dorrelStats
 * and in the MAX_ globals. The globals win when a snapshot is taken, so code that replaces the
 * stats must refresh them too.
 */
#include "frontend/save/save_record.h"

#include "frame/level_request.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "frontend/settings.h"
#include "platform/console/os.h"

namespace {

// HARD_DIFFICULTY is read here, so the difficulty must be settled before the call: it gives 2
// power when set, otherwise 3.
CarriedStats newGameStats() {
    CarriedStats stats;
    stats.normalShots = 50;
    stats.lives = 3;
    stats.health = stats.maxHealth = 100;
    stats.comet = stats.maxComet = 360;
    stats.power = stats.maxPower = HARD_DIFFICULTY ? 2 : 3;
    return stats;
}

void takeMaxima(const CarriedStats& stats) {
    MAX_HEALTH = stats.maxHealth;
    MAX_COMET = stats.maxComet;
    MAX_POWER = stats.maxPower;
}

// The house's marks are never carried: its gems and chests are back at every visit.
template <typename From, typename To>
void copyMarks(const From& from, To& to) {
    // Stops before the house's row, so whatever the target holds there stays.
    for (int row = kFirstLevel; row < kHouseLevel; ++row) {
        to.gemTaken[row] = from.gemTaken[row];
        to.chestOpened[row] = from.chestOpened[row];
    }
    to.levelVisited = from.levelVisited;
    to.hintsSeen = from.hintsSeen;
}

// Pairs a live quest word with its place in the record. Reset, store and restore all walk the
// table below, so a word without a row would miss all three.
struct SavedQuestWord {
    int QuestProgress::*live;
    int SaveRecord::*saved;
};

constexpr SavedQuestWord kSavedQuestWords[] = {
    {&QuestProgress::medievalQuestsDone, &SaveRecord::medievalQuestsDone},
    {&QuestProgress::carnivalQuestsDone, &SaveRecord::carnivalQuestsDone},
    {&QuestProgress::ringContestState, &SaveRecord::ringContestState},
    {&QuestProgress::factorySwitchMask, &SaveRecord::factorySwitchMask},
    {&QuestProgress::factoryQuestsDone, &SaveRecord::factoryQuestsDone},
    {&QuestProgress::houseStage, &SaveRecord::houseStage},
    {&QuestProgress::done, &SaveRecord::questsDone},
    {&QuestProgress::given, &SaveRecord::questsGiven},
};

void storeSettings(SaveRecord& record) {
    record.controlConfig = g_currentControlConfig;
    record.stereo = SOUND_STEREO;
    record.surround = SOUND_SURROUND;
    record.subtitles = SUBTITLES;
    record.soundSlider = spos_offset;
    record.musicSlider = mpos_offset;
    record.rumble = RUMBLE_ON;
    record.hardDifficulty = HARD_DIFFICULTY;
}

void restoreSettings(const SaveRecord& record) {
    g_currentControlConfig = record.controlConfig;
    // Controllers are shown counting from 1: config 0 gives 1, and the spare config is shown as 1
    // too.
    shownController = defaultController = (record.controlConfig == kConfigSpare ? 0 : record.controlConfig) + 1;
    SOUND_STEREO = record.stereo != 0;
    OSSetSoundMode(SOUND_STEREO ? kSoundModeStereo : kSoundModeMono);
    SOUND_SURROUND = record.surround != 0;
    spos_offset = record.soundSlider;
    applySoundSlider();
    mpos_offset = record.musicSlider;
    applyMusicSlider();
    HARD_DIFFICULTY = record.hardDifficulty != 0;
    RUMBLE_ON = record.rumble != 0;
    SUBTITLES = record.subtitles != 0;
    commitAllSettings();
}

}  // namespace

void setDorrelStatstoDefault() {
    const bool respawnInPlace = dorrelStats.respawnInPlace;
    // Replaces the whole struct, gem and chest marks included; respawnInPlace is held aside to
    // outlive this.
    dorrelStats = {newGameStats()};
    dorrelStats.pendingDamage = kDefaultDamage;
    dorrelStats.respawnInPlace = respawnInPlace;
    takeMaxima(dorrelStats);
    dorrelPuzzles = {};
}

void setSaveGameDataToDefault() {
    SaveRecord& record = dorrelSaveData;
    // The cast assigns the base part alone; a fresh record in its place would wipe the settings
    // and hint bits.
    static_cast<CarriedStats&>(record) = newGameStats();
    record.resumeLevel = kHouseLevel;
    record.progress = 0;
    record.gemCounter = record.chestCounter = 0;
    record.gemTaken = {};
    record.chestOpened = {};
    record.levelVisited = {};
    for (const SavedQuestWord& word : kSavedQuestWords) record.*word.saved = 0;
    takeMaxima(record);
    MAX_NUM_OF_GEMS_PER_LEVEL = NUM_OF_GEMS_INSTANCES_PER_LEVEL = 0;
}

void setSaveDataFromStat() {
    SaveRecord& record = dorrelSaveData;
    // Must come before the copy below, or the record could get maxima that lag behind the globals.
    dorrelStats.maxHealth = MAX_HEALTH;
    dorrelStats.maxComet = MAX_COMET;
    dorrelStats.maxPower = MAX_POWER;
    static_cast<CarriedStats&>(record) = dorrelStats;
    // A requested level wins over the current one: level 3 with newlevel 5 resumes at 5, with
    // newlevel -1 at 3.
    record.resumeLevel = newlevel >= 0 ? newlevel : level;
    record.progress = getPercentageRatio();
    storeSettings(record);
    copyMarks(dorrelStats, record);
    for (const SavedQuestWord& word : kSavedQuestWords) record.*word.saved = dorrelPuzzles.*word.live;
}

void restoreHeroFromSaveData() {
    static_cast<CarriedStats&>(dorrelStats) = dorrelSaveData;
    takeMaxima(dorrelSaveData);
    copyMarks(dorrelSaveData, dorrelStats);
}

void setDorrelStatFromSaveData() {
    restoreHeroFromSaveData();
    for (const SavedQuestWord& word : kSavedQuestWords) dorrelPuzzles.*word.live = dorrelSaveData.*word.saved;
    rebuildQuestCounters(dorrelPuzzles);
    restoreSettings(dorrelSaveData);
}

SaveRecord resumableSnapshot() {
    setSaveDataFromStat();
    SaveRecord record = dorrelSaveData;
    // Changes the copy alone; dorrelSaveData keeps the real values. Health 0 of 100 is stored as
    // 100, with comet and power filled as well.
    if (record.health < 1) {
        record.health = record.maxHealth;
        record.comet = record.maxComet;
        record.power = record.maxPower;
    }
    if (record.lives < 1) record.lives = 1;
    return record;
}

// Turns the end of a conversation into quest progress.
#pragma once

struct Instance;

// Values of questNum.
enum QuestPhase : int {
    kPhaseRaceEnded = -1,
    kPhaseNoQuest = 0,
    kPhaseFirstQuest = 1,
    kPhaseSecondQuest = 2,  // also: the boss is beaten
    kPhaseThirdQuest = 3,
};

// The current level's quest phase. Every level starts with none.
inline int questNum = kPhaseNoQuest;

// Runs once at the end of each exchange, for the character who started it.
void getQuestNum(Instance* speaker);

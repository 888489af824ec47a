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

// Frames left on the clock of a timed challenge; 0 when none runs.
inline int gtimer = 0;

// Runs once at the end of each exchange, for the character who started it.
void getQuestNum(Instance* speaker);

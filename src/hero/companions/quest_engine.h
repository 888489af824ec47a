// Turns the end of a conversation into quest progress.
#pragma once

#include "frontend/quest_progress.h"

struct Instance;

// The quests that open the door to each world's boss.
inline constexpr int kDragonDoorQuests = kQuestArmour | kQuestGold | kQuestTower | kQuestKingKeys;
inline constexpr int kJackDoorQuests = kQuestCannon | kQuestRingRace3;
inline constexpr int kRobotDoorQuests = kQuestFactoryPower | kQuestRobotKeys;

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

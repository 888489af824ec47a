/*
 * Turns the quest record into a score and blends it with the gem total into one percentage. Two
 * tables drive the work: one pairs a quest's counter with its goal, the other gives the points
 * that a finished quest is worth. After a load the counters have to be rebuilt before the score is
 * taken, because an unsaved one, `factoryPowerOn`, earns points.
 */
#include "frontend/quest_progress.h"

#include "frame/maths.h"
#include "hero/stats.h"

namespace {

// What questScore reaches with its counters at their goals: 10 at the start, 361 from the table, 8
// and 10 for the quest counts, 21 for races, 20 for the house and 10 for power. A change to one of
// those weights must change this too.
constexpr int kFullQuestScore = 440;
constexpr int kGemsInTheGame = 2342;

struct QuestCounter {
    Quest quest;
    int QuestProgress::*counter;
    int goal;
};

constexpr QuestCounter kQuestCounters[] = {
    {kQuestArmour, &QuestProgress::armourPieces, kArmourPiecesGoal},
    {kQuestArchers, &QuestProgress::archersDefeated, kArchersGoal},
    {kQuestGold, &QuestProgress::goldCoins, kGoldCoinsGoal},
    {kQuestSword, &QuestProgress::swordRockPieces, kSwordRockPiecesGoal},
    {kQuestTower, &QuestProgress::orbGemsDestroyed, kOrbGemsGoal},
    {kQuestKingKeys, &QuestProgress::kingKeys, kKingKeysGoal},
    {kQuestDragons, &QuestProgress::dragonsDefeated, kDragonsGoal},
    {kQuestCannon, &QuestProgress::carnivalPiecesFound, kCarnivalPiecesGoal},
    {kQuestShip, &QuestProgress::kegsDelivered, kKegsGoal},
    {kQuestSpiritTests, &QuestProgress::spiritTestsPassed, kSpiritTestsGoal},
    {kQuestSeals, &QuestProgress::sealsBroken, kSealsGoal},
    {kQuestFactoryPower, &QuestProgress::factoryPowerOn, 1},
};

struct QuestWorth {
    Quest quest;
    int points;
};

constexpr QuestWorth kQuestWorths[] = {
    {kQuestArmour, 5},       {kQuestArchers, 8},  {kQuestGold, 10},      {kQuestSword, 12}, {kQuestTower, 20},
    {kQuestKingKeys, 20},    {kQuestDragons, 40}, {kQuestCannon, 12},    {kQuestShip, 19},  {kQuestJack, 40},
    {kQuestSpiritTests, 20}, {kQuestSeals, 15},   {kQuestRobotKeys, 20}, {kQuestRobot, 40}, {kQuestVorlak, 80},
};

// Given from the start, so that a new game shows 1 %.
constexpr int kStartingPoints = 10;

int questScore() {
    const QuestProgress& quests = dorrelPuzzles;
    int score = kStartingPoints;
    for (const auto& [quest, points] : kQuestWorths) {
        if (isQuestDone(quest)) score += points;
    }
    score += 2 * quests.medievalQuestsDone + 5 * quests.carnivalQuestsDone;
    score += 7 * quests.ringContestState + 5 * quests.houseStage;
    if (quests.factoryPowerOn == 1) score += 10;
    return clampTo(score, 0, kFullQuestScore);
}

float percentOf(int part, int whole) {
    return clampTo(100.0f * static_cast<float>(part) / static_cast<float>(whole), 0.0f, 100.0f);
}

}  // namespace

void rebuildQuestCounters(QuestProgress& quests) {
    for (const auto& [quest, counter, goal] : kQuestCounters) {
        // The counter of an unfinished quest keeps its value.
        if (quests.done & quest) quests.*counter = goal;
    }
}

int getPercentageRatio() {
    // The house's gems come back at every visit, so the total can outgrow the game.
    dorrelStats.totalGems = clampTo(dorrelStats.totalGems, 0, kGemsInTheGame);
    // The cast drops the fraction, so 100 needs both halves complete. No gems and 10 of 440 points
    // make 2.27, halved to 1.14, which returns 1.
    const float sum = percentOf(dorrelStats.totalGems, kGemsInTheGame) + percentOf(questScore(), kFullQuestScore);
    return clampTo(static_cast<int>(sum * 0.5f), 0, 100);
}

/*
 * Moves the quests on when an exchange ends. endExchange calls getQuestNum, which picks a helper
 * by level; the helper compares the counts in dorrelPuzzles with their goals, reads the phase in
 * questNum and decides what the talk has just led to. Quests given and done are bits that are only
 * ever added here, while questNum is overwritten. Some helpers also set off what follows: a boss,
 * a race, a set of puzzles, a door scene or the way to another level.
 */
#include "hero/companions/quest_engine.h"

#include <iterator>

#include "enemies/king_key.h"
#include "enemies/pirate_captain.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frontend/dialogue.h"
#include "frontend/settings.h"
#include "hero/companions/play_label.h"
#include "hero/companions/talker.h"
#include "hero/companions/witch.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/placement.h"
#include "world/cutscene/timeline.h"
#include "world/waypoints.h"
#include "worlds/carnival/circus_cannon.h"
#include "worlds/factory/factory_state.h"

namespace {

struct Race {
    Quest quest;
    QuestPhase phase;
    int seconds;  // on hard
};
// The index is the number of races won so far, so the rows must stay in the order in which they
// are run.
constexpr Race kRaces[] = {
    {kQuestRingRace1, kPhaseFirstQuest, 120},
    {kQuestRingRace2, kPhaseSecondQuest, 110},
    {kQuestRingRace3, kPhaseThirdQuest, 105},
};
constexpr int kEasyRaceBonus = 2;  // seconds

void give(Quest quest) { dorrelPuzzles.given |= quest; }
void complete(Quest quest) { dorrelPuzzles.done |= quest; }

// Also called with kPhaseNoQuest, to note a quest as given while none is running.
void begin(Quest quest, QuestPhase phase = kPhaseFirstQuest) {
    give(quest);
    questNum = phase;
}

void openDoorAfter(int quests) {
    if (areAllQuestsDone(quests)) playStartScene();
}

// The hero stays parked until the switch.
void leaveLevel(Quest finished, int destination, int frames) {
    complete(finished);
    requestLevelIn(destination, frames);
    // endExchange has just given control back, so it has to be taken away here, after that.
    ENABLE_CONTROL = false;
}

// The tests depend on their order. While armour is missing, a talk gives that quest. The first
// talk with all the pieces finds the phase still at the first quest and clears it; only a later
// one can reach the archers.
void afterKnight(Instance* speaker) {
    if (dorrelPuzzles.armourPieces < kArmourPiecesGoal) {
        begin(kQuestArmour);
    } else if (questNum == kPhaseFirstQuest) {
        questNum = kPhaseNoQuest;
        openDoorAfter(kDragonDoorQuests);
    } else if (dorrelPuzzles.archersDefeated >= kArchersGoal) {
        questNum = kPhaseNoQuest;
    } else if (record<Talker>(speaker).waitTarget > 0) {  // the knight who counts archers
        begin(kQuestArchers, kPhaseSecondQuest);
    }
}

// Works in the same steps: the talk that follows the last coin only clears the phase, and the next
// one gives the sword quest if pieces of the rock are still missing.
void afterJester() {
    if (dorrelPuzzles.goldCoins < kGoldCoinsGoal) {
        begin(kQuestGold);
    } else if (questNum != kPhaseFirstQuest && dorrelPuzzles.swordRockPieces < kSwordRockPiecesGoal) {
        begin(kQuestSword, kPhaseSecondQuest);
    } else {
        questNum = kPhaseNoQuest;
    }
}

void afterKing(const Instance* speaker) {
    const bool keysMissing = dorrelPuzzles.kingKeys < kKingKeysGoal;
    // Has to come before begin, which sets the phase. That way the keys are handed to the thieves
    // on the first talk and not again on later ones.
    if (keysMissing && questNum == kPhaseNoQuest) level4GiveKeysToThieves(speaker->index);
    begin(kQuestKingKeys, keysMissing ? kPhaseFirstQuest : kPhaseNoQuest);
}

void afterMascot() {
    give(kQuestCannon);
    if (!isQuestDone(kQuestCannon)) {
        questNum = kPhaseFirstQuest;
        lvl06_enablePuzzles();
    } else if (questNum == kPhaseFirstQuest) {
        // Moving the phase on lets the door scene be asked for only once, however often he is
        // spoken to afterwards.
        questNum = kPhaseSecondQuest;
        openDoorAfter(kJackDoorQuests);
    }
}

// The captain's challenge starts the fight; the only talk after that is the one that follows his defeat.
void afterShipTalk(const Instance* speaker) {
    give(kQuestShip);
    if (questNum == kPhaseNoQuest) {
        // The speaker's own instance is set up as the captain, so the one who talked is the one
        // who fights.
        instSetup_pirateCaptain(speaker->index);
        questNum = kPhaseFirstQuest;
    } else {
        globalTomAnim_playLabel("pull_back");
        leaveLevel(kQuestShip, kCastleLevel, 240);
    }
}

void afterStrongman() {
    give(kQuestJack);
    if (dorrelPuzzles.jackStage == 0) {
        dorrelPuzzles.jackStage = 1;
    } else {
        leaveLevel(kQuestJack, kHouseLevel, 35);
    }
}

void moveHeroTo(std::string_view waypoint) {
    const AiPathNode* node = findWaypoint(waypoint);
    // Without the waypoint he stays where he is, and the view is left alone.
    if (!node) return;
    dorrelInst->pos = node->position;
    dorrelInst->angY = -node->rotation.y;
    position_object(dorrelInst);
    alignViewWithHero();
}

void startRace(const Race& race) {
    begin(race.quest, race.phase);
    // The first race gives 120 seconds on hard and 120 + 2 = 122 otherwise, turned into frames.
    gtimer = (race.seconds + (HARD_DIFFICULTY ? 0 : kEasyRaceBonus)) * kFramesPerSecond;
    moveHeroTo("dorstart");
}

// He offers the next race, or the same one again, as soon as the hero is back. What was heard before may be skipped.
void returnFromRace(Instance* ringMaster, int racesWon) {
    questNum = kPhaseNoQuest;
    skippable = racesWon == 0 || isQuestGiven(kRaces[racesWon].quest);
    // Replaces the state that endExchange had set, so that he comes up to the hero again.
    record<Talker>(ringMaster).talkState = TalkState::Approach;
    // The race just won is one below the count: with one race won, row 0 is marked. After a lost
    // race this marks an earlier one again, which changes nothing.
    if (racesWon > 0) complete(kRaces[racesWon - 1].quest);
    moveHeroTo("dorback");
}

void afterRingMaster(Instance* speaker) {
    const int racesWon = dorrelPuzzles.ringContestState;
    dorrelPuzzles.ringPoints = 0;
    // With three races won there is no row left to offer, so this test also guards the indexing
    // below.
    if (racesWon < 0 || racesWon >= std::ssize(kRaces)) {
        questNum = kPhaseNoQuest;
        complete(kQuestRingRace3);
        moveHeroTo("dorback");
    } else if (questNum == kPhaseRaceEnded) {
        returnFromRace(speaker, racesWon);
    } else {
        startRace(kRaces[racesWon]);
    }
}

void afterScientist() {
    give(kQuestFactoryPower);
    if (questNum == kPhaseNoQuest) {
        level12_enablePuzzles();
        questNum = kPhaseFirstQuest;
    } else {
        openDoorAfter(kRobotDoorQuests);
    }
}

void afterFinalBattleTalk(Instance* speaker) {
    give(kQuestVorlak);
    if (questNum == kPhaseNoQuest) {
        // The speaker turns into the boss himself: his instance gets the code that sets up the
        // fight.
        speaker->code = setupVorlak;
        questNum = kPhaseFirstQuest;
    } else if (questNum == kPhaseFirstQuest) {
        questNum = kPhaseSecondQuest;
    }
}

// Nobody else in the house has a name that starts like Nimsy's.
void afterHouseTalk(Instance* speaker) {
    if (speaker->uniqueName.starts_with('n') && dorrelPuzzles.houseStage == 0) speaker->code = nimsyWalkCode;
}

}  // namespace

void getQuestNum(Instance* speaker) {
    // Cleared before the helpers run, because returnFromRace may set it again.
    skippable = false;
    switch (level) {
    case kKnightsLevel: afterKnight(speaker); break;
    case kJesterLevel: afterJester(); break;
    case kTowerLevel: give(kQuestTower); break;
    case kThievesLevel: afterKing(speaker); break;
    case kFairgroundLevel: afterMascot(); break;
    case kShipLevel: afterShipTalk(speaker); break;
    case kJackLevel: afterStrongman(); break;
    case kSpiritTestsLevel: begin(kQuestSpiritTests); break;
    case kCastleLevel: begin(kQuestSeals); break;
    case kBigTopLevel: afterRingMaster(speaker); break;
    case kDynamoLevel: afterScientist(); break;
    case kRobotKeysLevel:
        // Once the robot is finished no phase is opened, and gBotCode then takes no more keys.
        begin(kQuestRobotKeys, isQuestDone(kQuestRobotKeys) ? kPhaseNoQuest : kPhaseFirstQuest);
        break;
    case kRobotBossLevel: begin(kQuestRobot); break;
    case kFinalBattleLevel: afterFinalBattleTalk(speaker); break;
    case kHouseLevel: afterHouseTalk(speaker); break;
    default: break;
    }
}

// The one record of quest progress, shared by the worlds, the companions, the HUD, the journal and the save record.
#pragma once

// The bits of `done` and `given`.
enum Quest : int {
    kQuestArmour = 0x1,           // level 1: the knight's armour
    kQuestArchers = 0x2,          // level 1
    kQuestGold = 0x4,             // level 2
    kQuestSword = 0x8,            // level 2: the sword in the stone
    kQuestTower = 0x10,           // level 3: the wizards' gem and heart
    kQuestKingKeys = 0x20,        // level 4
    kQuestDragons = 0x40,         // level 5, the end of the medieval world
    kQuestCannon = 0x80,          // level 6: the circus cannon
    kQuestRingRace1 = 0x100,      // level 11
    kQuestRingRace2 = 0x200,      // level 11
    kQuestRingRace3 = 0x400,      // level 11
    kQuestJack = 0x800,           // level 8, the end of the carnival world
    kQuestFactoryPower = 0x1000,  // level 12
    kQuestRobotKeys = 0x2000,     // level 13
    kQuestRobot = 0x4000,         // level 14, the end of the factory world
    kQuestShip = 0x8000,          // level 7
    kQuestSeals = 0x10000,        // level 10
    kQuestSpiritTests = 0x20000,  // level 9
    kQuestVorlak = 0x40000,       // level 15, the end of the game
    kQuestBookcase = 0x80000,     // the house. Never set: a solved bookcase closes again
};

inline constexpr int kArmourPiecesGoal = 5;
inline constexpr int kArchersGoal = 8;
inline constexpr int kMedievalQuestsGoal = 4;
inline constexpr int kGoldCoinsGoal = 10;
inline constexpr int kSwordRockPiecesGoal = 12;
inline constexpr int kOrbGemsGoal = 10;
inline constexpr int kKingKeysGoal = 4;
inline constexpr int kDragonsGoal = 4;
inline constexpr int kCarnivalPiecesGoal = 6;
inline constexpr int kCarnivalQuestsGoal = 2;
inline constexpr int kKegsGoal = 8;
inline constexpr int kSpiritTestsGoal = 4;
inline constexpr int kSealsGoal = 15;
inline constexpr int kRingRacesGoal = 3;
inline constexpr int kFactoryQuestsGoal = 2;
inline constexpr int kRobotKeysGoal = 5;
inline constexpr int kLastHouseStage = 4;

// Values of `shipStage`.
enum ShipStage : int { kShipKegs, kShipHoldOpen, kShipFirstFloorBroken, kShipSecondFloorBroken };

// Only the words marked "saved" go to a card; a load rebuilds the counters of finished quests from `done`.
struct QuestProgress {
    int done = 0;                 //  0, saved
    int given = 0;                //  1, saved
    int armourPieces = 0;         //  2
    int archersDefeated = 0;      //  3
    int medievalQuestsDone = 0;   //  4, saved: the dragon door's keys
    int goldCoins = 0;            //  5
    int swordRockPieces = 0;      //  6
    int orbGemsDestroyed = 0;     //  7
    int kingKeys = 0;             //  8
    int dragonsDefeated = 0;      //  9
    int carnivalPiecesFound = 0;  // 10: cannon pieces and activity blocks
    int carnivalQuestsDone = 0;   // 11, saved: tickets
    int kegsDelivered = 0;        // 12
    int spiritTestsPassed = 0;    // 13
    int sealsBroken = 0;          // 14
    int ringContestState = 0;     // 15, saved: races won
    int factorySwitchMask = 0;    // 16, saved
    int factoryPowerOn = 0;       // 17: 1 once the dynamo runs
    int factoryQuestsDone = 0;    // 18, saved: key cards
    int robotKeysDelivered = 0;   // 19
    int houseStage = 0;           // 20, saved: 0 to 4
    int finalBattlePhase = 0;     // 21
    int carnivalPiecesTotal = 0;  // 22: the mascot's count, goal 7
    int ringPoints = 0;           // 23: laps of the running race
    int shipStage = 0;            // 24: 0 to 3
    int jackStage = 0;            // 25: 0 to 4
    int knightsDefeated = 0;      // 26: goal 8
    int bookcaseSolved = 0;       // 27

    bool operator==(const QuestProgress&) const = default;
};

// Objects keep pointers to its words.
inline QuestProgress dorrelPuzzles;

// Whether any of the given quests is done, or has been given.
inline bool isQuestDone(int quests) { return (dorrelPuzzles.done & quests) != 0; }
inline bool isQuestGiven(int quests) { return (dorrelPuzzles.given & quests) != 0; }

inline bool areAllQuestsDone(int quests) { return (dorrelPuzzles.done & quests) == quests; }

// Sets the counter of every finished quest to its goal.
void rebuildQuestCounters(QuestProgress& quests);

// The overall progress, 0 to 100: half quests, half gems. Clamps the hero's gem total to what the game holds.
int getPercentageRatio();

// From START GAME to the credits, in two sittings. Every quest is won through the pad and the game's own code, and the
// hero is put only where he could have flown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "roads/legs/big_top.h"
#include "roads/legs/castle.h"
#include "roads/legs/dragons.h"
#include "roads/legs/fairground.h"
#include "roads/legs/final_battle.h"
#include "roads/legs/house.h"
#include "roads/legs/jack.h"
#include "roads/legs/monster_maker.h"
#include "roads/legs/refinery.h"
#include "roads/legs/robot_boss.h"
#include "roads/legs/ship.h"
#include "roads/legs/spirit_tests.h"
#include "roads/legs/tower.h"
#include "roads/legs/village.h"
#include "support/other_process.h"

namespace {

using Leg = std::function<void(Road&)>;

// Quests are bits: 12 for the first two worlds and 19 in all, which leaves 7 for the other two.
constexpr int kFirstTwoWorlds = 0xFFF;
constexpr int kEveryQuest = 0x7FFFF;

// Stops at the first that fails.
void play(Road& road, std::initializer_list<Leg> legs) {
    for (const Leg& leg : legs) {
        // A failed ASSERT only returns from the leg it is in, so the failure is looked for before
        // each next leg. Legs that call play themselves stop in the same way, at both levels.
        if (testing::Test::HasFailure()) return;
        SCOPED_TRACE("from level " + std::to_string(level));
        leg(road);
    }
}

void settle(Road& road) { ASSERT_TRUE(road.readOn()); }

Leg portalTo(int destination) {
    // The leg runs after this function has returned, so the destination is captured by value.
    return [=](Road& road) { takePortalTo(road, destination); };
}

Leg doorTo(int destination) {
    // `houseStage` is read when the leg runs, not when the list is made, because the legs before
    // it may move it on.
    return [=](Road& road) { leaveHouse(road, dorrelPuzzles.houseStage, destination); };
}

Leg arrivalIn(int destination) {
    return [=](Road& road) { ASSERT_TRUE(road.arriveIn(destination)); };
}

// Slot A, file 1 and YES are what the card screens offer first.
bool acceptUntil(Road& road, const Road::Condition& done) {
    // Each press comes after up to 60 frames of waiting, so a screen that is done gets no further
    // press. After the thirtieth, done() is asked once more with no wait.
    for (int presses = 0; presses < 30 && !road.waitUntil(done, 60); ++presses) road.tap(kPADButtonA);
    return done();
}

void saveGame(Road& road) {
    road.tap(kPADButtonStart);
    // Three presses bring the cursor to the fourth row; the ASSERT below shows that it was the one
    // that saves.
    for (int row = 0; row < 3; ++row) road.tap(kPADButtonDown);
    road.tap(kPADButtonA);
    ASSERT_TRUE(SAVE_MENU_FLAG);
    ASSERT_TRUE(acceptUntil(road, [] { return !SAVE_MENU_FLAG; }));
}

void loadGame(Road& road) {
    ASSERT_TRUE(road.title());
    road.wait(120);
    road.tap(kPADButtonDown);
    ASSERT_TRUE(acceptUntil(road, [] { return level == kHouseLevel; }));
    // This process has played nothing, so these quests can only have come from the card.
    EXPECT_EQ(dorrelPuzzles.done, kFirstTwoWorlds);
}

void playMedievalWorld(Road& road) {
    play(road, {doorTo(kKnightsLevel), settle, playVillage});
    play(road, {portalTo(kJesterLevel), settle, playWoods, portalTo(kKnightsLevel), settle});
    play(road, {portalTo(kTowerLevel), settle, playTower, leaveTower, settle});
    play(road, {portalTo(kThievesLevel), settle, playTown, portalTo(kKnightsLevel)});
    play(road, {playDragonDoor, settle, playDragons, playHomecoming});
}

void playCarnivalWorld(Road& road) {
    play(road, {doorTo(kFairgroundLevel), settle, playCannonQuest});
    play(road, {enterBigTop, playBigTop, portalTo(kFairgroundLevel)});
    play(road, {enterJacksTent, playJack, arrivalIn(kHouseLevel), playHomecoming});
}

void playFactoryWorld(Road& road) {
    play(road, {doorTo(kDynamoLevel), settle, playPowerQuest, goToRefinery, playRefinery, leaveRefinery});
    play(road, {goToTestHall, playRobotBoss, playHomecoming});
}

void playSpiritWorld(Road& road) {
    play(road, {doorTo(kShipLevel), playShip, arrivalIn(kCastleLevel), settle, playCastle});
    play(road, {settle, playSpiritTests, playFinalBattle});
}

// Takes a Road that it does not use, so that it can stand in a list as a Leg.
void expectEverythingDone(Road&) {
    EXPECT_EQ(dorrelPuzzles.done, kEveryQuest);
    EXPECT_EQ(dorrelPuzzles.houseStage, kLastHouseStage);
}

void firstSitting(const DriverOptions& options) {
    Road road(options);
    road.takeNoShortCuts();
    ASSERT_TRUE(road.newGame());
    play(road, {playOpening, playMedievalWorld, playCarnivalWorld, saveGame});
}

void secondSitting(const DriverOptions& options) {
    Road road(options);
    road.takeNoShortCuts();
    play(road, {loadGame, arrivalIn(kHouseLevel), settle, playFactoryWorld, playSpiritWorld, expectEverythingDone,
                playEnding});
}

TEST(Roads, WholeGame) {
    // Named once, before the other process starts, so both sittings use the same card; the process
    // id keeps runs side by side apart.
    const DriverOptions options{.cardFolder = testing::TempDir() + "dorrel-whole-game-" + std::to_string(getpid())};

    // Only the card goes from one process to the other.
    if (passesInAnotherProcess([&] { firstSitting(options); })) secondSitting(options);
    // Reached after a failure too, since an ASSERT in a sitting returns only from that function.
    std::filesystem::remove_all(options.cardFolder);
}

}  // namespace

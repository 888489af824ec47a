/*
 * Plays scenes in and around the house and checks them against the game's own globals and objects.
 * A test usually starts from the title, sets the story with comeHome, reads the talk to its end,
 * then flies, shoots or waits through a Road until a condition holds or a count of frames runs
 * out. The story is held in houseStage and done, so entering the level again with other values
 * stages another moment of it.
 */
#include "roads/legs/house.h"

#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "support/airways.h"
#include "world/cutscene/timeline.h"
#include "worlds/house/bookcase.h"
#include "worlds/house/grandfather_clock.h"
#include "worlds/house/portal.h"

namespace {

constexpr int kThreeWorlds = kQuestDragons | kQuestJack | kQuestRobot;

// Comes home at a stage of the story, as far as the house's first frame.
void comeHome(Road& road, int stage, int done) {
    // Set before the level is entered, since the house is staged from these two when it starts.
    dorrelPuzzles.houseStage = stage;
    dorrelPuzzles.done = done;
    ASSERT_TRUE(road.enterLevel(kHouseLevel));
    road.wait(2);
}

TEST(Roads, TheIntroductionEndsByItself) {
    Road road;
    ASSERT_TRUE(road.newGame());
    road.wait(200);
    road.look("introduction");
    EXPECT_TRUE(INTRO_TEXT);
    EXPECT_TRUE(road.waitUntil(heroIsFree, 5000));
}

TEST(Roads, NimsyOpensTheFirstDoor) {
    Road road;
    ASSERT_TRUE(road.newGame());
    playOpening(road);
}

TEST(Roads, EachFinishedWorldOpensTheNextDoor) {
    Road road;
    ASSERT_TRUE(road.title());
    int stage = 0;
    for (const int done : {int{kQuestDragons}, kQuestDragons | kQuestJack, kThreeWorlds}) {
        // The increment sits in the trace, so the rounds run as stages 1, 2 and 3, and comeHome
        // below relies on it.
        SCOPED_TRACE(++stage);
        comeHome(road, stage, 0);
        ASSERT_TRUE(road.readOn());
        EXPECT_FALSE(road.talkTo(objectNamed("nimsy"))) << "the world is not finished";

        comeHome(road, stage, done);
        ASSERT_NO_FATAL_FAILURE(playHomecoming(road));
    }
    EXPECT_EQ(objectNamed("nimsy")->alpha, 0);
    EXPECT_EQ(objectNamed("vorlak")->alpha, 0);
    EXPECT_EQ(objectNamed("good_witch")->alpha, 255);
}

TEST(Roads, TheSpiritDoorLeadsToTheFirstLevelLeftToDo) {
    Road road;
    ASSERT_TRUE(road.title());
    // The furthest quest done decides, whatever gaps lie before it: the seals without the ship
    // give 9, and the spirit tests without the seals give 15.
    const std::pair<int, int> cases[] = {
        {0, 7}, {kQuestShip, 10}, {kQuestSeals, 9}, {kQuestShip | kQuestSpiritTests, 15}};
    for (const auto& [done, destination] : cases) {
        comeHome(road, 4, kThreeWorlds | done);
        // The spirit door is the last vortex2 in the list; the first one leads to the knights'
        // level.
        EXPECT_EQ(objectsNamed("vortex2").back()->work[kDestLevel], destination);
    }
}

TEST(Roads, TheLastSceneLeadsThroughTheCreditsToTheTitle) {
    Road road;
    ASSERT_TRUE(road.title());
    comeHome(road, 4, 0x7FFFF);
    playEnding(road);
}

TEST(Roads, TheRightShotsOpenTheBookcase) {
    Road road;
    ASSERT_TRUE(road.title());
    comeHome(road, 1, 0);
    ASSERT_TRUE(road.readOn());
    dorrelStats.fireAmmo = dorrelStats.iceAmmo = 10;
    const Instance* bookcase = objectNamed("bookcase");
    // Copied, because bookcase points at the live object, whose position changes when the case
    // slides.
    const RwV3d shut = bookcase->pos, from = shut - RwV3d{0.8f, 0.0f, 0.0f};
    const auto fire = [&](int kind) {
        road.selectShot(kind == kDamageFireShot ? kSelectFire : (kind == kDamageIceShot ? kSelectIce : kSelectNormal));
        kind == kDamageChargedShot ? road.shootCharged(from, shut) : road.shoot(from, shut);
        road.wait(30);
    };

    const RwV3d nook = objectNamed("pelican")->pos + RwV3d{-0.3f, 0.2f, 0.0f};
    EXPECT_FALSE(canFly(nook, from));

    for (const int kind : {kDamagePlainShot, kDamageIceShot}) fire(kind);  // a false start
    for (const int kind : kBookcaseSequence) {
        // Checked before each shot, so it has to be the last of the sequence that solves the
        // puzzle.
        EXPECT_EQ(dorrelPuzzles.bookcaseSolved, 0);
        fire(kind);
    }
    road.wait(125);
    road.look("bookcase");
    EXPECT_EQ(dorrelPuzzles.bookcaseSolved, 1);
    EXPECT_NEAR(bookcase->pos.z, shut.z - 0.42f, 1e-3f);
    EXPECT_TRUE(canFly(nook, from));

    // He flies in by himself, and the pelican speaks up.
    EXPECT_TRUE(road.flyAt(from, objectNamed("pelican")->pos + RwV3d{0.0f, 0.1f, 0.0f}, [] { return CHAR_FLAG; }));
}

TEST(Roads, APortalIsEnteredFromTheFrontOnly) {
    Road road;
    ASSERT_TRUE(road.title());
    comeHome(road, 1, 0);
    ASSERT_TRUE(road.readOn());
    const RwV3d portal = objectsNamed("vortex2").front()->pos, inFront{0.0f, 0.0f, 0.25f};
    const auto entered = [] { return dorrelInst->code == enterPortal; };

    // The front is the +z side, so this run starts behind the portal and goes right through it.
    ASSERT_TRUE(road.flyAt(portal - inFront, portal, [&] { return dorrelInst->pos.z > portal.z + 0.1f; }));
    EXPECT_FALSE(entered());

    ASSERT_TRUE(road.flyAt(portal + inFront * 3.0f, portal, entered));
    int frames = 0;
    // The count is raised before loading is looked at, so the frame that starts the load is
    // included. Passing 300 also ends the wait, which leaves the count for the next line to
    // report.
    ASSERT_TRUE(road.waitUntil([&] { return level != kHouseLevel || ++frames > 300 || loading; }, 600));
    EXPECT_NEAR(frames, 225, 2);
    ASSERT_TRUE(road.arriveIn(kKnightsLevel));
    EXPECT_EQ(questNum, 0);
}

TEST(Roads, TheLookingGlassLeadsHome) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kKnightsLevel));
    ASSERT_TRUE(road.readOn());
    const RwV3d glass = objectRunning(portalCode)->pos;
    ASSERT_TRUE(road.flyAt(glass + RwV3d{0.5f, 0.0f, 0.0f}, glass, [] { return dorrelInst->code == enterPortal; }));
    road.look("looking-glass");
    EXPECT_TRUE(road.arriveIn(kHouseLevel));
}

TEST(Roads, TheClockStrikesTheHour) {
    Road road;
    ASSERT_TRUE(road.title());
    consoleSetTime((14 * 60 + 59) * 60 * kTicksPerSecond);
    comeHome(road, 1, 0);
    ASSERT_TRUE(road.readOn());
    const auto& clock = record<GrandfatherClock>(objectRunning(clockCode));
    // The hour hand turns half a degree a minute: 2 h 59 min is 179 minutes, or 89.5 degrees,
    // negative for clockwise.
    EXPECT_NEAR(clock.hourHand->angZ, -89.5f, 0.2f);

    ASSERT_TRUE(road.waitUntil([&] { return clock.chiming; }, 3700));
    EXPECT_EQ(clock.strikesLeft, 3);
    // After these 994 frames two of the three strikes have gone, and the last is due within the
    // next ten.
    road.wait(699 + 2 * 150 - 5);
    EXPECT_EQ(clock.strikesLeft, 1);
    EXPECT_TRUE(road.waitUntil([&] { return !clock.chiming; }, 10));
}

TEST(Roads, ThePondRipplesUnderTheHeroAndSettles) {
    Road road;
    ASSERT_TRUE(road.title());
    comeHome(road, 1, 0);
    ASSERT_TRUE(road.readOn());
    const Instance* pond = objectNamed("pond");
    const auto tallestWave = [&] {
        float tallest = 0.0f;
        for (const RwV3d& vertex : geometryOf(pond)->vertices) tallest = std::max(tallest, std::abs(vertex.y));
        return tallest;
    };
    const auto hover = [&](float height, int frames) {
        // The condition places him again on each frame and stays false while that succeeds, so the
        // wait runs its full count.
        road.waitUntil([&] { return !road.place(pond->pos + RwV3d{0.0f, height, 0.0f}, 180.0f, 20.0f); }, frames);
    };

    hover(0.5f, 20);
    EXPECT_EQ(tallestWave(), 0.0f);
    hover(0.055f, 30);
    road.look("pond");
    EXPECT_GT(tallestWave(), 0.003f);
    hover(0.5f, 320);
    EXPECT_LT(tallestWave(), 0.001f);
}

}  // namespace

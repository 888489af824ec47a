/*
 * Checks what levelInit makes of the globals it finds, and how WorldSetupSectorBoundingBoxes
 * divides a world. The LevelInit tests share a scratch disc with two texts, a few one-panel models
 * and two waypoints; they set globals, call enter and read back such things as the hero, the
 * lights, the quests and the fade. Several enter more than one level without a new SetUp, so
 * leftovers of one level reach the next. The sector test builds its world by hand.
 */
#include "script/types/level_init.h"

#include "frame/level_request.h"
#include "frame/scene.h"
#include "frontend/language.h"
#include "frontend/message_files.h"
#include "frontend/quest_progress.h"
#include "frontend/settings.h"
#include "fx/pickups/pickup.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/light.h"
#include "platform/engine/world.h"
#include "script/generic/flock.h"
#include "script/generic/queries.h"
#include "script/generic/screen_fade.h"
#include "script/object_catalogue.h"
#include "support/object_stage.h"
#include "world/camera/game_camera.h"
#include "world/sectors.h"
#include "world/waypoints.h"
#include "worlds/house/house.h"

namespace {

class LevelInit : public ObjectStage {
protected:
    void SetUp() override {
        // The texts go on the disc before open, because open mounts it.
        disc.add("scriptC/infoG.dat", "Hinweis");
        disc.add("scriptC/memcardg.dat", "Karte");
        open(
            "define_obj: panel basic panel.dff\ndefine_obj: bat basic panel.dff\n"
            "define_obj: rat basic panel.dff\ndefine_obj: glow basic panel.dff");
        g_objTOC_loadDffByIndex(GLOW);
        globalInit();
        CameraInitialise();
        CameraSetFocus(0, placeHero({0, 1, 0})->index);
        g_AIPath_init(2);
        runScript(
            "begin_ai_object: lvl3node\npos_ai_obj: 3 0 1\nrot_ai_obj: 0 0 40\n"
            "begin_ai_object: lvl12node\npos_ai_obj: 12 0 1");
    }

    // levelInit takes no arguments, so both globals must be set before the call.
    static void enter(int wanted, int from) {
        level = wanted;
        oldlevel = from;
        levelInit();
    }
};

}  // namespace

TEST_F(LevelInit, DressesTheFirstLevel) {
    RwRGBA& prelit = Scene.world->sectors[0].geometry->colors[0];
    // Blue starts at 250 so that brightening meets the ceiling of 255, and the alpha of 7 must
    // come through unchanged.
    prelit = {10, 10, 250, 7};
    HARD_DIFFICULTY = true;
    enter(kKnightsLevel, kTowerLevel);

    EXPECT_TRUE(dorrelInst->pos.x == 3.0f && dorrelInst->angY == -40.0f);
    EXPECT_EQ(getNumInstCode(flockCode), 5 + 15);
    EXPECT_EQ(prelit, (RwRGBA{15, 24, 255, 7}));
    EXPECT_FLOAT_EQ(ambient->color.blue, 0.534f);
    EXPECT_TRUE(alphaThreshold == 108 && PICK_GRAB == 10 && PICK_MAX == 30 && dorrelStats.levelVisited[1] == 1);
    EXPECT_NE(collideSkyAtomic, nullptr);
    EXPECT_TRUE(isNear(cameraPosition(), dorrelInst->pos, 0.5f));

    // The frames add up: the fade is still 0 after 5, stands at 127 after 20, and its instance is
    // gone after 36.
    runFrames(5);
    EXPECT_EQ(getScreenFade(), 0);
    runFrames(15);
    EXPECT_EQ(getScreenFade(), 127);
    runFrames(16);
    EXPECT_EQ(getFirstInstanceWithCode(fadeToColorInst_code), kNoSlot);
}

TEST_F(LevelInit, BringsTheHeroHomeByTheDoorOfTheWorldHeLeft) {
    enter(kHouseLevel, kTitleLevel);
    EXPECT_TRUE(dorrelInst->pos.x == 0.0f && getNumInstCode(houseCode) == 1 && dorrelStats.levelVisited[16] == 0);
    enter(kHouseLevel, kJackLevel);  // whose waypoint is missing
    EXPECT_EQ(dorrelInst->pos.x, 0.0f);
    // 12 is the x of lvl12node. The two arrivals above expect 0, which neither waypoint of SetUp
    // has.
    enter(kHouseLevel, kRobotBossLevel);
    EXPECT_EQ(dorrelInst->pos.x, 12.0f);
}

// One test enters all three levels in turn, so a light flag or alpha threshold that outlives its
// level shows up in the next check.
TEST_F(LevelInit, LeavesNothingOfOneLevelsLookInTheNext) {
    enter(kSpiritTestsLevel, kHouseLevel);
    EXPECT_TRUE(ambient->flags == 0 && ambient2->flags == 0);
    enter(kFairgroundLevel, kHouseLevel);
    EXPECT_TRUE(ambient->flags == kLightAtomics && ambient2->flags == 0 && alphaThreshold == 85);
    enter(17, kHouseLevel);
    EXPECT_TRUE(ambient2->flags == kLightWorld && alphaThreshold == 150);
}

TEST_F(LevelInit, ResetsUnfinishedQuestsAndReloadsTheTextsThatAreStillNeeded) {
    LANGUAGE = kLanguageGerman;
    dorrelPuzzles.swordRockPieces = 11;
    enter(kJesterLevel, kKnightsLevel);
    EXPECT_EQ(dorrelPuzzles.swordRockPieces, 0);
    EXPECT_EQ(g_info.lines.at(0).token(0), "Hinweis");

    // Emptied by hand, since the line from the first entry would hide whether the second loads the
    // text again. With all hints seen it must not, and 12 pieces are kept where 11 fell to 0.
    g_info = {};
    dorrelStats.hintsSeen = kHintsAllSeen;
    dorrelPuzzles.swordRockPieces = 12;
    enter(kJesterLevel, kKnightsLevel);
    EXPECT_EQ(dorrelPuzzles.swordRockPieces, 12);
    EXPECT_TRUE(g_info.numLines() == 0 && g_memCardMsg.numLines() == 1);
}

TEST_F(LevelInit, CopesWithEveryLevelOnADiscThatLacksItsHeroAndModels) {
    dorrelInst = nullptr;
    dorrelPuzzles.done = ~0;
    for (int number = kFirstLevel; number <= kLastLevel; ++number) {
        enter(number, kTowerLevel);
        EXPECT_EQ(collideSkyAtomic, nullptr);
        for (Instance* each : listedObjects()) del_inst(each);
        runFrames(2);
    }
}

TEST(WorldSectors, GetTheBoxesThatThePlanesLeaveHoweverDeepTheTree) {
    constexpr int kPlanes = 100;
    RpWorld world;
    world.boundingBox = {{200, 1, 1}, {0, 0, 0}};
    world.sectors.resize(kPlanes + 1);
    world.root = {false, 0};
    // Builds a chain: the first child of plane i is plane i + 1, or sector 100 after the last
    // plane, and the second is sector i. Sector 70 so begins at its own cut, 100 - 70 = 30, and
    // ends at the limit of plane 69, 31 + 0.25 = 31.25.
    for (int i = 0; i < kPlanes; ++i) {
        const float cut = 100.0f - static_cast<float>(i);
        world.planes.push_back({0, cut + 0.25f, cut, {i + 1 == kPlanes, i + 1}, {true, i}});
    }
    WorldSetupSectorBoundingBoxes(&world);
    EXPECT_TRUE(world.sectors[0].boundingBox.inf.x == 100.0f && world.sectors[0].boundingBox.sup.x == 200.0f);
    EXPECT_TRUE(world.sectors[70].boundingBox.inf.x == 30.0f && world.sectors[70].boundingBox.sup.x == 31.25f);
    EXPECT_EQ(world.sectors[kPlanes].boundingBox.sup, (RwV3d{1.25f, 1, 1}));
}

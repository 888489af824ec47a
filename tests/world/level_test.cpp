/*
 * Covers what surrounds a level: loading and tearing it down, texture cycles, markers, the lists
 * of sound, speech and picture files, waypoints, and the enemies' tuning table. The level tests
 * share the globals level, Scene and campos, and choose what to load by setting level first. The
 * list tests mostly compare tables with each other and need no world. The waypoint test has a
 * fixed order of calls: make room, name the nodes, describe the connectors, link them, then
 * release the script's side before the finished graph is used.
 */
#include "world/level.h"

#include <set>

#include "frame/level_request.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "script/particles.h"
#include "support/scratch_disc.h"
#include "support/test_world.h"
#include "world/ai_tuning.h"
#include "world/banks/banks.h"
#include "world/banks/speech_lists.h"
#include "world/banks/sprite_lists.h"
#include "world/target_markers.h"
#include "world/texture_cycle.h"
#include "world/waypoints.h"

using Level = TestWorld;
using AiTuningTable = TestWorld;

TEST_F(Level, OneWithoutAWorldIsReportedAndRefused) {
    for (int number : {0, 3, 40}) {
        level = number;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadLevel());
        // The message has to name the level that was asked for, and no half-built world may be
        // left behind.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("level " + std::to_string(number)), std::string::npos);
        EXPECT_EQ(Scene.world, nullptr);
    }
}

TEST_F(Level, NothingOutlivesATeardownAndTheTitleLoadsAfterIt) {
    makeWorld({floorAt(0.0f)});
    // The world also appears among its own parts, so the teardown must not destroy it twice.
    Scene.parts = {Scene.world, RpWorldCreate({})};
    makeHero();
    Instance* shell = makeModel({}, wallAtZ(0.0f));
    collideSkyAtomic = shell->atomic;
    // An object that makes another while it is being destroyed: the teardown must catch the
    // newcomer as well, or the object list would not end up empty.
    shell->destroyCode = [](Instance*) { makeMarker(); };
    RwCamera* camera = Scene.camera;

    destroyLevel();
    EXPECT_EQ(objectList, nullptr);
    EXPECT_EQ(Scene.world, nullptr);
    EXPECT_EQ(Scene.parts, (std::array<RpWorld*, 4>{}));
    EXPECT_EQ(collideSkyAtomic, nullptr);

    level = kTitleLevel;
    ASSERT_TRUE(loadLevel());
    // The camera is the one thing carried across: it is kept and attached to the new world.
    EXPECT_EQ(Scene.camera, camera);
    EXPECT_EQ(camera->world, Scene.world);
    EXPECT_EQ(skyY, 5.0f);
    EXPECT_EQ(floorY, -500.0f);
    EXPECT_EQ(viewDist, 10.0f);
    EXPECT_EQ(campos[0], kAxisZ * 0.5f);
    EXPECT_EQ(loading, 0);
}

TEST_F(Level, ATextureCycleTurnsOnItsFirstFrameAndThenEveryPeriodPlusOne) {
    makeWorld({floorAt(0.0f)});
    auto& materials = Scene.world->materials;
    // These follow the floor's own material, so sea1 is at index 2 and sea5 at index 4.
    for (const char* name : {"deepsea2", "sea1", "sea3", "sea5"}) {
        materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
        materials.back()->texture = Ref<RwTexture>::adopt(RwTextureCreate(name, {}));
    }
    createBspTextureSwapInst("sea", 2);
    // A cycle that matches no texture, with a period of nought, has to do no harm.
    createBspTextureSwapInst("nothing", 0);

    std::string shown;
    for (int frame = 0; frame < 7; ++frame) {
        runObjects();
        shown += materials[2]->texture->name.back();
    }
    // A period of 2 shows each picture for three frames. The 2 can only come from deepsea2, so
    // names are matched by how they end. With no 4 the run stops at 3 and goes back to 1, and sea5
    // takes no part.
    EXPECT_EQ(shown, "2223331");
    EXPECT_EQ(materials[4]->texture->name, "sea5");
}

TEST_F(Level, ATargetMarkerOutlastsItsCountByOneFrame) {
    Instance* pool = instanceAt(init_particle_inst({}, targetCode, nullptr, 10));
    effectWork<TargetMarker>(pool->particles[add_particle(pool, {}, 1.0f, 0.0f, nullptr, {})]).framesLeft = 2;
    // The marker is still there after the two frames it was given, and goes in the third.
    runObjects(2);
    EXPECT_EQ(pool->numParticles, 1);
    runObjects(1);
    EXPECT_EQ(pool->numParticles, 0);
}

TEST(Banks, EveryListedSlotHasAFileAndEveryFileIsListed) {
    const auto slotsOf = [](std::span<const SampleFile> files) {
        std::set<int> slots;
        // The insertion fails if the slot is already taken, so two files for one slot are caught
        // here, which comparing the sets below would not show.
        for (const SampleFile& file : files) EXPECT_TRUE(slots.insert(file.slot).second) << file.name;
        return slots;
    };
    const auto add = [](std::set<int>& slots, const auto& list) { slots.insert(std::begin(list), std::end(list)); };

    std::set<int> effects, cries, remarks{kVoiceWitchCry}, lines;
    const auto addLines = [&](SpeechRange range) {
        // Both ends of a range belong to it.
        for (int slot = range.first; slot <= range.last; ++slot) lines.insert(slot);
    };
    add(effects, kCommonSounds);
    add(effects, kTitleSounds);
    add(cries, kTitleVoices);
    for (const LevelSamples& own : kLevelSamples) {
        add(effects, own.sounds);
        add(cries, own.cries);
    }
    for (const LevelSpeech& own : kLevelSpeech) {
        add(remarks, own.remarks);
        addLines(own.dialogue);
    }
    for (SpeechRange range : {kSpeechNewGame, kSpeechAfterMedieval, kSpeechAfterCarnival, kSpeechAfterFactory[0],
                              kSpeechAfterFactory[1], kSpeechEnding}) {
        addLines(range);
    }
    // Comparing whole sets works both ways: a listed slot without a file fails, and so does a file
    // that nothing lists. Slots shared between levels count once.
    EXPECT_EQ(effects, slotsOf(kSoundFiles));
    EXPECT_EQ(cries, slotsOf(kCryFiles));
    EXPECT_EQ(remarks, slotsOf(kRemarkFiles));
    EXPECT_EQ(lines, slotsOf(kSpeechFiles));
}

TEST(Banks, TheLevelTheStoryAndTheLanguageChooseTheSpeech) {
    // The one file is unreadable, so a slot that a loader reaches ends up empty, and only the German one complains.
    ScratchDisc disc;
    disc.add("models/speechg/q16d1-1.adc", "noise");
    disc.mount();
    const auto load = [](void (*loader)()) {
        // A 1 marks a slot as untouched. After the loader has run, a nought shows that it reached
        // the slot, even though the file could not be read.
        speech.fill({.audioAddress = 1});
        voices.fill({.audioAddress = 1});
        testing::internal::CaptureStderr();
        loader();
        return testing::internal::GetCapturedStderr();
    };

    level = kFinalBattleLevel;
    EXPECT_NE(load(loadSpeech_German).find("speechg/q16d1-1"), std::string::npos);
    // The German loader leaves this hint alone, while the English one below reaches it.
    EXPECT_EQ(voices[kVoiceHintSpeed].audioAddress, 1u);
    EXPECT_EQ(load(loadSpeech_English).find("speechg"), std::string::npos);
    EXPECT_EQ(voices[kVoiceHintSpeed].audioAddress, 0u);

    struct Visit {
        int done;
        std::size_t lines;
        int last;
    };
    level = kHouseLevel;
    // Each visit gives the finished quests, the number of lines and the last slot. The count alone
    // would not do: the dragons give 3 lines with or without Jack, but the last slot moves from
    // 184 to 187.
    for (const Visit& visit : {Visit{0, 29, 181},
                               {kQuestArmour, 0, 0},
                               {kQuestDragons, 3, 184},
                               {kQuestDragons | kQuestJack, 3, 187},
                               {kQuestDragons | kQuestRobot, 14, 194},
                               {kQuestRobot | kQuestVorlak, 9, 203}}) {
        dorrelPuzzles.done = visit.done;
        load(loadSpeech_English);
        std::vector<int> loaded;
        for (int slot = 0; slot < std::ssize(speech); ++slot) {
            if (speech[slot].audioAddress == 0) loaded.push_back(slot);
        }
        EXPECT_EQ(loaded.size(), visit.lines) << visit.done;
        EXPECT_EQ(loaded.empty() ? 0 : loaded.back(), visit.last) << visit.done;
    }
}

TEST(Banks, NoLevelLoadsTwoPicturesIntoOneSlot) {
    for (std::span<const SpriteFile> own : kLevelSprites) {
        // A fresh set for each level, since different levels may reuse a slot; within one, its own
        // pictures must not clash with the common or loading screen ones.
        std::set<int> slots;
        for (std::span<const SpriteFile> list : {own, {kCommonSprites}, {kLoadingScreenSprites}}) {
            for (const SpriteFile& file : list) EXPECT_TRUE(slots.insert(file.slot).second) << file.name;
        }
    }
}

TEST(Waypoints, ConnectorsLinkBothEndsAndBrokenOnesLeadNowhere) {
    g_AIPath_init(4);
    g_AIScriptPath_init(4);
    // Three of the four nodes get a name; the fourth stays unnamed and must end up without links.
    for (const char* name : {"Gate", "well", "lonely"}) g_AIScriptPath_getNewAINode(name);
    for (auto [a, b] : {std::pair{"GATE", "Well"}, {"well", "well"}, {"gate", "nowhere"}, {"", "gate"}}) {
        const int connector = g_AIScriptPath_getNewScriptLink();
        g_AIScriptPath_nameAIConV1(connector, a);
        g_AIScriptPath_nameAIConV2(connector, b);
        // The flags run from 10 to 13, so a link can be traced back to its connector.
        g_AIScriptPath_setFlag(connector, connector + 10);
    }
    EXPECT_EQ(g_AIScriptPath_getNewScriptLink(), kNoConnector);
    g_AIScriptPath_calcFromScipt();
    // The script's side is gone before the first lookup, so the links must not depend on it.
    g_AIScriptPath_release();

    const AiPathNode* gate = findWaypoint("gATE");
    const AiPathNode* well = findWaypoint("well");
    // Names match in any case. The gate has the well, then two links to nobody, from the unknown
    // name and the empty one. They keep their place and flag, so code that follows links must
    // check the neighbour for null.
    ASSERT_EQ(gate->linkCount, 3);
    EXPECT_EQ(gate->links[0].neighbour, well);
    EXPECT_EQ(gate->links[1].neighbour, nullptr);
    EXPECT_EQ(gate->links[1].flag, 12);
    EXPECT_EQ(gate->links[2].neighbour, nullptr);
    ASSERT_EQ(well->linkCount, 2);
    EXPECT_EQ(well->links[0].neighbour, gate);
    // A connector from the well to itself adds one link, not two.
    EXPECT_EQ(well->links[1].neighbour, well);
    // A node without connectors has a count of -1, not 0, so a test for nought would miss it.
    EXPECT_EQ(findWaypoint("lonely")->linkCount, -1);
    EXPECT_EQ(waypointAt(3)->linkCount, -1);

    g_AIPath_release();
    EXPECT_EQ(g_AIPath_getIndexByName("gate"), kNoWaypoint);
}

TEST_F(AiTuningTable, LowerCaseNamesSetTheSpeedsThatEnemiesMoveAt) {
    AiInitControls();
    scriptExe_setAICntrl(kNoSlot, "spider_min_patrol_speed", 2.0f, 0.0f, 0.0f, 0.0f);
    scriptExe_setAICntrl(kNoSlot, "spider_max_patrol_speed", 2.0f, 0.0f, 0.0f, 0.0f);
    // Had this upper-case name been taken, the speed would be drawn between 2 and 9 and would no
    // longer be fixed.
    scriptExe_setAICntrl(kNoSlot, "SPIDER_MAX_PATROL_SPEED", 9.0f, 0.0f, 0.0f, 0.0f);
    // A chance above 1 makes the scuttle certain. The speed of 2, the same at both limits, then
    // comes out three times as high, at 6.
    scriptExe_setAICntrl(kNoSlot, "spider_probability_scuttle", 1.1f, 0.0f, 0.0f, 0.0f);

    Instance* spider = makeMarker();
    EXPECT_EQ(
        AiSetRandomMoveSpeed(spider, SPIDER_MIN_PATROL_SPEED, SPIDER_MAX_PATROL_SPEED, SPIDER_PROBABILITY_SCUTTLE),
        6.0f);
    EXPECT_EQ(floatDraws(), 2);
    EXPECT_TRUE(isNear(spider->vel, kAxisZ * -6.0f));

    // This point is about 1.4 away, inside the radius of 3, so the spider does not turn; the next
    // one, 5 away, turns it by 1.
    AiSetRotateFromRadius(spider, {1.0f, 0.0f, -1.0f}, 3.0f);
    EXPECT_EQ(spider->angY, 0.0f);
    AiSetRotateFromRadius(spider, kAxisX * 5.0f, 3.0f);
    EXPECT_EQ(spider->angY, 1.0f);
    // The figures fit halving first and capping afterwards: 6 becomes 3, under the cap of 5, and
    // then 3 becomes 1.5, which is held to 1.
    EXPECT_FLOAT_EQ(aiCapSpeed(spider, 5.0f), 3.0f);
    EXPECT_EQ(aiCapSpeed(spider, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(RwV3dLength(spider->vel), 1.0f);
}

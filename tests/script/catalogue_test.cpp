// The two catalogues, the type registry and the phases of a type's setup.
#include "frame/scene.h"
#include "frame/text.h"
#include "frontend/quest_progress.h"
#include "script/commands/dispatcher.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "support/object_stage.h"
#include "world/level.h"
#include "world/waypoints.h"

namespace {

using Catalogue = ObjectStage;

// The log of the probe's phases, each ended by a semicolon, so one string comparison checks which
// ran, for which type and in what order.
std::string steps;

// Adds a type that only logs its three phases. The first gets a catalogue index, the second reads
// the index the instance holds at that moment, so an alias and its target can appear under
// different names in one run.
void registerProbe() {
    g_objCBArray.push_back({"Probe", [](int index) { steps += "load " + g_objTOC[index].name + ';'; },
                            [](Instance* self) { steps += "setup " + g_objTOC[self->tocIndex].name + ';'; },
                            [] { steps += "finish;"; }});
}

}  // namespace

// Four of the five definitions are kept: the one with too few words is dropped, the one of an
// unknown kind is not, though no object can be made from it. Sorted without regard to case they
// stand as apple 0, the two glows 1 and 2, Zebra 3.
TEST_F(Catalogue, SortsTheDefinitionsAndSkipsOtherLines) {
    open(R"(define_obj: Zebra basic panel.dff
            define_obj: GLOW atom panel.dff
            define_obj: too short
            echo: hello
            path2_obd: objects.obd
            define_obj: apple mystery panel.dff
            define_obj: Glow basic panel.dff)");
    ASSERT_EQ(g_objTOC.size(), 4u);
    EXPECT_EQ(g_objTOC[0].name, "apple");
    EXPECT_EQ(GLOW, 2) << "the later of the two";
    EXPECT_EQ(BAT, kNoType);
    EXPECT_EQ(g_objTOC_findIndexForName("zEBRA"), 3);
    EXPECT_FALSE(runLine("define_obj: late basic panel.dff", nullptr));

    EXPECT_EQ(g_objTOC_loadDffByName("apple"), 0);
    EXPECT_EQ(scriptExe_makeInstanceFromName("apple"), kNoSlot);
    EXPECT_EQ(g_objTOC_loadDffByIndex(BAT), kNoType);
    EXPECT_EQ(g_animInfo(BAT), nullptr);
}

// Of entries of one name, the look-up and the cache each take the one that the sort's passes leave in their way.
TEST_F(Catalogue, ANameDefinedTwiceIsFoundWhereTheSortLeavesIt) {
    // With just two entries of one name, the search finds the first written and the cache holds
    // the second. A third of that name becomes the one found and leaves the cached one as it was.
    const struct {
        const char* definitions;
        const char* found;
        const char* cached;
    } kCases[] = {
        {"define_obj: glow basic one.dff\n"
         "define_obj: apple basic two.dff\n"
         "define_obj: glow basic three.dff",
         "three.dff", "one.dff"},
        {"define_obj: zebra basic z.dff\n"
         "define_obj: GLOW atom one.dff\n"
         "define_obj: apple basic a.dff\n"
         "define_obj: Glow basic two.dff",
         "two.dff", "one.dff"},
        {"define_obj: glow basic one.dff\n"
         "define_obj: glow basic two.dff",
         "one.dff", "two.dff"},
        // The last swap of the pass takes the second to the end; the search meets the middle one first.
        {"define_obj: glow basic one.dff\n"
         "define_obj: glow basic two.dff\n"
         "define_obj: glow basic three.dff",
         "three.dff", "two.dff"},
    };
    for (int i = 0; i < std::ssize(kCases); ++i) disc.add("case" + std::to_string(i) + ".obd", kCases[i].definitions);
    open();
    for (int i = 0; i < std::ssize(kCases); ++i) {
        SCOPED_TRACE(kCases[i].definitions);
        ASSERT_TRUE(g_objTOC_init("case" + std::to_string(i) + ".obd"));
        const int index = g_objTOC_findIndexForName("glow");
        ASSERT_NE(index, kNoType);
        ASSERT_NE(GLOW, kNoType);
        EXPECT_EQ(g_objTOC[index].modelFile, kCases[i].found);
        EXPECT_EQ(g_objTOC[GLOW].modelFile, kCases[i].cached);
    }
}

// Sorted, the entries are a 0, b 1, lost 2, panel 3, ping 4 and pong 5. One call of followALIAS
// takes one step, from a to b, while loading goes on to panel.
TEST_F(Catalogue, FollowsAliasesToTheirEnd) {
    open(R"(define_obj: a alias B
            define_obj: b alias panel
            define_obj: lost alias nowhere
            define_obj: ping alias pong
            define_obj: pong alias ping
            define_obj: panel anim panel.dff)");
    const int panel = g_objTOC_findIndexForName("panel");
    EXPECT_EQ(g_objTOC_followALIAS(0), 1);
    EXPECT_EQ(g_objTOC_loadDffByName("a"), panel);
    EXPECT_NE(g_animInfo(0), nullptr);
    EXPECT_EQ(g_animInfo(0), g_animInfo(panel));
    // An undefined target, two aliases that name each other and an unknown name all end in no
    // object; the pair must not loop for ever.
    for (const char* name : {"lost", "ping", "unheard of"}) EXPECT_EQ(scriptExe_makeInstanceFromName(name), kNoSlot);
}

TEST_F(Catalogue, RunsEachSetupPhaseAtItsMoment) {
    disc.add("props/real.ind", "SetupAs: PROBE\nsetupAs: probe twice\nno_userprops:");
    open(R"(define_obj: real basic panel.dff Props/Real.IND
            define_obj: nickname alias real "setupAs: probe"
            define_obj: brain code none "setupAs: probe")");
    registerProbe();
    const auto stepsOf = [](const std::string& type) {
        steps.clear();
        runScript("begin_obj: " + type + "\nno_userprops:\nend_obj:");
        return steps;
    };

    EXPECT_EQ(stepsOf("nickname"), "load real;setup nickname;finish;");
    // The setup saw the alias's own index; once the script is through, the object carries that of
    // the entry the alias leads to.
    EXPECT_EQ(objectList->tocIndex, g_objTOC_findIndexForName("real"));
    EXPECT_EQ(stepsOf("real"), "setup real;finish;");
    EXPECT_EQ(stepsOf("brain"), "setup brain;finish;");
    g_objTOC_releaseObjs();
    EXPECT_EQ(stepsOf("real"), "load real;setup real;finish;");
}

TEST_F(Catalogue, SkipsTheBlockOfAnObjectThatItsSetupEnded) {
    // In a raw string the \n stays two characters, which part the two setup commands. With the
    // quest marked done below, the first ends the object before probe can set it up.
    open(R"(define_obj: ghost basic panel.dff "setupAs: gol_del\nsetupAs: probe"
            define_obj: top basic panel.dff "setupAs: thetop")");
    registerProbe();
    dorrelPuzzles.done = kQuestSpiritTests;
    runScript(R"(begin_obj: ghost
                 no_userprops:
                 TriggerID: 1
                 end_obj:
                 TriggerID: 2
                 begin_obj: top
                 pos: 0 0 7
                 no_userprops:)");
    EXPECT_EQ(steps, "load ghost;");
    EXPECT_EQ(inst[0].work[kTriggerId], 0);
    EXPECT_EQ(skyY, 7.0f);

    // The test deletes nothing itself. One object outlasts the first pass, as a model stays hidden
    // for a pass before its slot is freed.
    delete_objects();
    EXPECT_EQ(numinst, 1);
    delete_objects();
    EXPECT_EQ(numinst, 0);
}

TEST_F(Catalogue, FindsAnInstanceAgainByItsUniqueName) {
    open();
    const int box = scriptExe_makeInstanceFromName("panel,Box1");
    EXPECT_NE(scriptExe_makeInstanceFromName("panel"), box);
    // A known unique name is enough: the type before the comma is ignored and case does not count.
    EXPECT_EQ(scriptExe_makeInstanceFromName("whatever,BOX1"), box);
    EXPECT_EQ(inst[scriptExe_makeInstanceFromName("Panel,")].uniqueName, "panel");
    EXPECT_EQ(scriptExe_makeInstanceFromName(","), kNoSlot);
    EXPECT_EQ(numinst, 3);
}

TEST_F(Catalogue, MakesRoomWhenTheTableIsCrowded) {
    open("define_obj: brain code none");
    // Slots 0 to 420 are taken. The next object gets 421 and not the marked slot 5, yet slot 5 is
    // free when the call returns, without a delete_objects here.
    for (int i = 0; i < 421; ++i) scriptExe_makeInstanceFromName("brain");
    del_inst(&inst[5]);
    EXPECT_EQ(scriptExe_makeInstanceFromName("brain"), 421);
    EXPECT_EQ(inst[5].kind, InstanceKind::Free);

    while (scriptExe_makeInstanceFromName("brain") != kNoSlot) continue;
    // With the table full, the marked slot is cleared and taken within the same call.
    del_inst(&inst[9]);
    EXPECT_EQ(scriptExe_makeInstanceFromName("brain"), 9);
}

TEST_F(Catalogue, KeepsOnlyAsManyLevelsAsWereAnnounced) {
    open();
    // The bare two lacks a path and takes no place, so B.lvl comes second, its name in lower case
    // and its path as written. The third complete line exceeds the announced 2.
    runScript("totallevels: 2\npath2_lvl: One A.lvl\npath2_lvl: two\npath2_lvl: Two B.lvl\npath2_lvl: three C.lvl");
    ASSERT_EQ(g_lvlTOC.size(), 2u);
    EXPECT_EQ(g_lvlTOC[1].name, "two");
    EXPECT_EQ(g_lvlTOC[1].scriptPath, "B.lvl");
    EXPECT_FALSE(g_lvlTOC_loadLevelByIndex(2, Difficulty::Medium));

    runScript("totallevels: -1\npath2_lvl: one A.lvl");
    EXPECT_FALSE(g_lvlTOC_loadLevelByIndex(0, Difficulty::Medium));
}

TEST_F(Catalogue, LoadsALevelsWorldPartsObjectsAndWaypoints) {
    // path2_tom names the medium script, as path2M_tom does, and the later line holds.
    disc.add("level.lvl", "path2_bsp: floor0.bsp\npath2E_tom: easy.tom\npath2M_tom: easy.tom\npath2_tom: medium.tom");
    disc.add("medium.tom", R"(begin_obj: panel
                              end_obj:
                              begin_ai_object: Gate
                              pos_ai_obj: 1 2 3
                              rot_ai_obj: 0 0 90
                              end_ai_object:
                              pos_ai_obj: 9 9 9
                              BEGIN_AI_OBJECT: well
                              end_ai_object:
                              begin_ai_connector: road
                              ai_vertex_1: gate
                              ai_vertex_2: WELL
                              path_set_flag: 4
                              end_ai_connector:)");
    open();
    Scene.parts = {};
    ASSERT_TRUE(g_lvlTOC_loadLevelByIndex(0, Difficulty::Medium));
    EXPECT_TRUE(Scene.parts[0] && !Scene.parts[1] && Scene.parts[2] && !Scene.parts[3]);
    EXPECT_EQ(Scene.world, Scene.parts[0]);

    g_curLvlScriptInfo_load_tom();
    EXPECT_EQ(numinst, 1);
    const AiPathNode* gate = findWaypoint("gate");
    ASSERT_TRUE(gate && gate->linkCount == 1);
    // The script's up axis is z, so 1 2 3 becomes x 1, y 3, z -2, added to WorldMiddle. The second
    // pos_ai_obj follows end_ai_object and changes nothing.
    EXPECT_TRUE(isNear(gate->position, WorldMiddle + RwV3d{1, 3, -2}));
    EXPECT_EQ(gate->rotation.y, 90.0f);
    EXPECT_EQ(gate->links[0].neighbour, findWaypoint("well"));
    EXPECT_EQ(gate->links[0].flag, 4);
}

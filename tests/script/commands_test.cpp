/*
 * Feeds script commands to the interpreter and checks what they leave in the instances, the
 * cutscene clock, the dialogue table and the level's gem total. Tests open a catalogue first, then
 * run single lines against a given object or whole scripts, in which begin and end lines decide
 * whom the commands between them reach. Much of the state is global, so a test sets WorldMiddle,
 * g_tomAnim or the gem total before the lines that use it. The last test builds random scripts
 * from the command table itself and asks that every object can still be removed.
 */
#include <array>
#include <limits>
#include <random>

#include "frontend/dialogue.h"
#include "frontend/save/save_record.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/commands/command_table.h"
#include "script/generic/base_object.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "support/object_stage.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/keyframes.h"
#include "world/cutscene/timeline.h"
#include "world/level.h"
#include "world/waypoints.h"
#include "worlds/medieval/chest.h"

namespace {

using Commands = ObjectStage;

// Three different values, none of them zero, so that a forgotten offset or a swapped axis shows in
// the sums.
constexpr RwV3d kMiddle{10, 20, 30};
constexpr std::string_view kCameraTypes = R"(define_obj: panel basic panel.dff
                                             define_obj: tomCam code none
                                             define_obj: tomCamTarget code none)";

}  // namespace

TEST_F(Commands, RefuseALineThatLacksWhatTheyNeed) {
    open();
    Instance* self = place();
    // The number of words is checked per command: objb_pos_const lets a fifth one pass, while pos
    // below takes exactly three. What the words say is not checked here, as speed shows.
    for (const char* line : {"weight: 1", "speed: any thing", "objb_pos_const: 1 2 3 4 spare", "set_fog_color:"}) {
        EXPECT_TRUE(runLine(line, self)) << line;
    }
    for (const char* line : {"poss: 1 2 3", "pos: 1 2", "pos: 1 2 3 4", "objb_not_lit: yes", "path2_music: x",
                             "obj_pos_to: 1 2 3 4 5 6 7 8", "set_cam_focus: 5", "total_pos_keys: 2", "tomcam_fov: 1",
                             "begin_tomcam_target: t", "pos_ai_obj: 1 2 3", "path2_obd: objects.obd"}) {
        EXPECT_FALSE(runLine(line, self)) << line;
    }
    // One below the table, a slot without an object and one past the end.
    for (int ctx : {-1, 1, kMaxInstances}) EXPECT_FALSE(runLine("pos: 1 2 3", ctx)) << ctx;
    EXPECT_TRUE(runLine("objb_hasCollision: true", nullptr));
    // A refused line writes nothing, not even the two numbers that "pos: 1 2" did have.
    EXPECT_EQ(self->pos, RwV3d{});
}

TEST_F(Commands, PlaceAnObjectInTheWorldsAxes) {
    open();
    WorldMiddle = kMiddle;
    // Script axes become x, z, -y: pos gives 10+1, 20+3, 30-2 and rotate gives 10, 30, -20, while
    // scale swaps without the sign. WorldMiddle must be set before this runs. The last respawn
    // comes after end_visBox and no longer reaches the panel, so 5 seconds at 60 frames remain,
    // 300.
    runScript(R"(Begin_Obj: panel
                 pos: 1 2 3
                 rotate: 10 20 30
                 scale: 1 2 3
                 rotate_worldCenter:
                 respawn: 5
                 objb_rot_const: 0 90 0 5
                 begin_visBox:
                 end_visBox:
                 respawn: 9)");
    Instance* self = objectList;
    EXPECT_EQ(self->pos, (RwV3d{11, 23, 28}));
    EXPECT_EQ((RwV3d{self->angX, self->angY, self->angZ}), (RwV3d{10, 30, -20}));
    EXPECT_EQ(self->scale, (RwV3d{1, 3, 2}));
    EXPECT_EQ(self->frame->matrix.pos, self->pos);
    EXPECT_NEAR(RwV3dLength(self->frame->matrix.up), 3.0f, 1e-5f);
    // The orbit is measured from WorldMiddle, where the panel lies at x 1, z -2: the radius is the
    // root of 5 and the phase is atan2(1, -2).
    EXPECT_NEAR(self->motion.orbitRadius, 2.23607f, 1e-4f);
    EXPECT_NEAR(self->motion.orbitPhase, 2.67795f, 1e-4f);
    EXPECT_EQ(self->work[kRespawnFrames], 300);
    EXPECT_EQ(record<objB>(self).rot.to, (RwV3d{0, 0, -90}));
}

TEST_F(Commands, ListABreakablesPiecesFromTheFirstEntryOn) {
    open(R"(define_obj: box01 basic panel.dff
            define_obj: box02 alias panel
            define_obj: box04 basic panel.dff
            define_obj: panel basic panel.dff)");
    Instance* self = place();
    // Looks for box01 to box03. The alias box02 is stored as the panel it leads to, and the
    // missing box03 keeps its place as kNoType, without box04 moving up.
    runLine("breakable: Box 3", self);
    EXPECT_EQ(self->numPieces, 3);
    EXPECT_EQ(self->work[blowUpPiece(0)], 0);
    EXPECT_EQ(self->work[blowUpPiece(1)], self->tocIndex);
    EXPECT_EQ(self->work[blowUpPiece(2)], kNoType);
    EXPECT_TRUE(g_objTOC_isObjDffLoaded(0));
}

TEST_F(Commands, SetUpZonesAndChests) {
    open();
    Instance* self = place();
    runLine("set_clip_distance:", self);
    runLine("set_fog_distance: 500", self);
    // The fourth number ends in the red word, over the 0.5 given first.
    runLine("set_world_ambient: 0.5 0.25 0.5 9", self);
    EXPECT_EQ(self->flags, kFlagZoneViewDistance | kFlagZoneFogDistance | kFlagZoneAmbient);
    EXPECT_EQ(self->work[kZoneFogDistance], 50.0f);
    EXPECT_EQ(self->work[kZoneAmbientRed], 9.0f);
    EXPECT_EQ(self->work[kZoneAmbientGreen], 0.25f);

    runLine("chestGems: 9 9 9 9", self);
    self->code = chestCode;
    runLine("chestGems: 1 2 3 4", self);
    // The gems are worth 1, 2, 5 and 10 in the order of the line: 1 + 4 + 15 + 40 = 60. The
    // earlier line of nines added nothing, as the object was not yet a chest.
    EXPECT_EQ(MAX_NUM_OF_GEMS_PER_LEVEL, 60);
    EXPECT_EQ(record<ChestGems>(self).redGems, 3);
}

// A chest holds what its line says, however many; only counts whose sums would not fit in an int are refused.
TEST_F(Commands, CountChestGemsAsWrittenUnlessTheTotalOverflows) {
    open();
    Instance* self = place();
    self->code = chestCode;
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        const char* line;
        int totalBefore;
        bool accepted;
        std::array<int, 4> counts;
        int totalAfter;
    } cases[] = {
        {"chestGems: 0 0 0 10001", 0, true, {0, 0, 0, 10001}, 100010},
        {"chestGems: 20000 -3 0 0", 5, true, {20000, -3, 0, 0}, 19999},
        {"chestGems: 7 0 0 214748364", 0, true, {7, 0, 0, 214748364}, kMost},
        {"chestGems: 7 0 0 214748364", 1, false, {1, 1, 1, 1}, 1},    // the level's total
        {"chestGems: 0 0 0 214748365", 0, false, {1, 1, 1, 1}, 0},    // the chest's own worth
        {"chestGems: 0 0 0 -214748365", 0, false, {1, 1, 1, 1}, 0},   // the same below
        {"chestGems: 2147483647 1 0 -1", 0, false, {1, 1, 1, 1}, 0},  // on the way to a sum that would fit
        {"chestGems: 0 0 3000000000 0", 0, false, {1, 1, 1, 1}, 0},   // a count beyond an int
    };
    for (const auto& [line, totalBefore, accepted, counts, totalAfter] : cases) {
        MAX_NUM_OF_GEMS_PER_LEVEL = totalBefore;
        // The reference looks into the object's own record, so it sees what the line writes; the
        // ones show that a refused line left all four counts alone.
        ChestGems& gems = record<ChestGems>(self) = {1, 1, 1, 1};
        EXPECT_EQ(runLine(line, self), accepted) << line;
        EXPECT_EQ((std::array{gems.greenGems, gems.blueGems, gems.redGems, gems.yellowGems}), counts) << line;
        EXPECT_EQ(MAX_NUM_OF_GEMS_PER_LEVEL, totalAfter) << line;
    }
}

TEST_F(Commands, FillKeyframeChannelsWithCompleteLinesOnly) {
    open();
    WorldMiddle = kMiddle;
    // The fov_key precedes its total, and a total of -1 makes no channel. The bezier pos_key lacks
    // numbers and uses up no place, so the linear one at 4800 ticks, which is 1 second, becomes
    // item 0; the next finds the channel full. In the scale_key, three numbers of scale and four
    // of axis come before the five of tcb.
    runScript(R"(begin_obj: panel
                 begin_animation:
                 fov_key: 0 1
                 total_fov_keys: -1
                 total_pos_keys: 1
                 pos_key: ak_type_bezier 0 9 9 9 1 2 3
                 pos_key: ak_type_linear 4800 1 2 3
                 pos_key: ak_type_linear 9600 7 7 7
                 total_rot_keys: 2
                 rot_key: ak_type_bezier 0 0 0 0
                 rot_key: AK_TYPE_TCB 0 10 20 30
                 total_scale_keys: 1
                 scale_key: ak_type_tcb 0 1 2 3 4 5 6 7 8 9 10 11 12
                 total_rot_tracks: 1
                 rot_track: 0 10 20 30)");
    const TomAnim& anim = *objectList->tomAnim;
    EXPECT_FALSE(anim.fovKeys);
    EXPECT_EQ(anim.posKeys->items[0].time, 1.0f);
    EXPECT_EQ(anim.posKeys->items[0].pos, (RwV3d{11, 23, 28}));
    EXPECT_EQ(anim.rotKeys->fill, 1);
    EXPECT_EQ(anim.rotKeys->items[1].rot, (RwV3d{10, 30, -20}));
    EXPECT_EQ(anim.scaleKeys->items[0].scale, (RwV3d{1, 3, 2}));
    EXPECT_EQ(anim.scaleKeys->items[0].tcb[4], 12.0f);
    // A rot_track is turned further than a rot_key: 10 + 90 in x and 180 - 20 in z.
    EXPECT_EQ(anim.rotTracks->items[0].rot, (RwV3d{100, 30, 160}));
}

TEST_F(Commands, BuildAScriptCameraAndItsTarget) {
    open(kCameraTypes);
    // Four rotation tracks are announced but none follows, and the empty channel is gone in the
    // end. The target finds its camera by the part of its name before the dot. The final pos has
    // no object and leaves the target's height at 5.
    runScript(R"(begin_tomcamera: Cam01
                 tomcam_fov: 1.4
                 begin_animation:
                 total_rot_tracks: 4
                 end_tomcamera:
                 begin_tomcam_target: Cam01.Target
                 pos: 0 0 5
                 end_tomcam_target:
                 pos: 9 9 9)");
    const Instance& camera = inst[0];
    EXPECT_EQ(camera.tomCamera->name, "Cam01");
    EXPECT_EQ(camera.tomCamera->fov, 1.4f);
    EXPECT_FALSE(camera.tomAnim->rotTracks);
    EXPECT_EQ(camera.angX + camera.angZ, 270.0f);
    EXPECT_EQ(camera.tomCamera->target->pos.y, 5.0f);
}

TEST_F(Commands, ActOnlyOnceTheirTimeHasCome) {
    open();
    // The command clears done while it is still waiting. A refused line leaves it at 1, so a
    // malformed act counts as done and cannot hold up the timeline.
    const auto isDone = [](std::string_view line) {
        int done = 1;
        runLine(line, done);
        return done != 0;
    };
    g_tomAnim.curTime = 5.0f;
    g_tomAnim.endTime = 10.0f;
    EXPECT_FALSE(isDone("act_nothing: 1"));
    EXPECT_TRUE(isDone("act_set_var: 3") && g_setMe == 3);
    EXPECT_TRUE(isDone("act_nothing: with too many"));

    g_tomAnim.paused = false;
    EXPECT_FALSE(isDone("act_unlock_input: 6") || g_tomAnim.inputUnlocked);
    EXPECT_TRUE(isDone("act_cam_cut: 3 cam01 2") && g_activeCameraName == "cam01" && g_tomAnim.glideTime == 2.0f);
    EXPECT_TRUE(isDone("act_cam_cut: 3 cam02") && g_tomAnim.glideTime == 0.0f);
    // The first meeting starts the delay and stays undone; the same line, met again once delayTime
    // has moved on, ends it.
    EXPECT_TRUE(!isDone("act_delay: 5 2") && g_tomAnim.delaying);
    g_tomAnim.delayTime = 7.0f;
    EXPECT_TRUE(isDone("act_delay: 5 2") && !g_tomAnim.delaying);
    EXPECT_TRUE(!isDone("act_wait_forever: 5") && g_tomAnim.waiting);
}

TEST_F(Commands, FillTheDialogueTable) {
    open();
    const int bob = scriptExe_makeInstanceFromName("panel,Bob");
    runScript(R"(num_scripts: 3
                 num_chars: 2
                 num_scripts: 1
                 next_speaker:
                 dialog_text: "beyond its lines"
                 end_dialog:
                 begin_dialog: bob
                 num_scripts: 2
                 dialog_textG: "Guten Tag"
                 anim_script: 4 5
                 speech_index: 1 2
                 speech_length: 90
                 next_speaker: bob 3
                 label_name: Bye
                 next_speaker: bob -1
                 end_dialog:
                 num_scripts: 1)");
    ASSERT_EQ(g_charDialogs.entries.size(), 2u);
    EXPECT_EQ(inst[bob].dialogueEntry, 1);
    EXPECT_EQ(g_charDialogs.entries[0].lines[0].nextLine, -2);

    const auto& lines = g_charDialogs.entries[1].lines;
    EXPECT_EQ(lines[0].textG, "Guten Tag");
    EXPECT_FALSE(lines[0].textE);
    EXPECT_TRUE(lines[0].animScript[1] == 5 && lines[0].animScript[2] == -1 && lines[0].animScript[19] == -1);
    EXPECT_TRUE(lines[0].speechIndex == -1 && lines[0].speechLength == 90);
    EXPECT_TRUE(lines[0].nextSpeaker == bob && lines[0].nextLine == 2);
    EXPECT_TRUE(lines[1].labelName == "Bye" && lines[1].nextSpeaker == kNoSlot);
}

TEST_F(Commands, TakeNoMoreDialoguesOrLinesThanAByteCounts) {
    open();
    int ctx = -1;
    ASSERT_TRUE(runLine("num_chars: 2", ctx));
    // 256 is one too many for a byte, and the refusal keeps the table of two as it was.
    EXPECT_FALSE(runLine("num_chars: 256", ctx));
    EXPECT_EQ(g_charDialogs.entries.size(), 2u);
    EXPECT_TRUE(runLine("num_chars: 255", ctx));
    EXPECT_EQ(g_charDialogs.entries.size(), 255u);

    ASSERT_TRUE(runLine("num_scripts: 2", ctx));
    EXPECT_FALSE(runLine("num_scripts: 256", ctx));
    EXPECT_EQ(g_charDialogs.entries[0].lines.size(), 2u);
    EXPECT_TRUE(runLine("num_scripts: 255", ctx));
    EXPECT_EQ(g_charDialogs.entries[0].lines.size(), 255u);
}

// Any command anywhere, with any arguments. Worth most under the sanitizers.
TEST_F(Commands, SurviveAScriptOfNonsense) {
    open(std::string(kCameraTypes) + "\ndefine_obj: dust sparts none");
    g_AIPath_init(3);
    g_AIScriptPath_init(3);
    // Numbers beyond a byte, a short and an int stand among flags and type names. Entries 14 to 16
    // are also picked by position as the types to begin, so new words belong after them.
    const std::string_view words[] = {"0",
                                      "1",
                                      "3",
                                      "-1",
                                      "40",
                                      "255",
                                      "70000",
                                      "1e30",
                                      "true",
                                      "shoot_me",
                                      "in_range",
                                      "\"\"",
                                      "2147483647",
                                      "-2147483648",
                                      "dust",
                                      "panel",
                                      "tomCam",
                                      "objBase",
                                      "bpSystem",
                                      "ak_type_tcb",
                                      "thetop",
                                      "nodraw",
                                      "fogTrigger",
                                      "torchSound",
                                      "posTriggerSound",
                                      "flatsky",
                                      "baseHudCounter",
                                      "ball"};
    // Default-seeded, so each run builds the same scripts and a failure can be repeated.
    std::minstd_rand random;
    const auto anyWord = [&] { return ' ' + std::string(words[random() % std::size(words)]); };

    for (int round = 0; round < 150; ++round) {
        placeHero({0, 1, 0});
        std::string script;
        for (int line = 0; line < 400; ++line) {
            if (line % 20 == 0) script += std::string("begin_obj: ") + std::string(words[14 + random() % 3]) + '\n';
            if (line % 20 == 1) script += "setupAs:" + anyWord() + '\n';
            const cmdFunctEntry& row = g_CmdFunctArray[random() % g_CmdFunctArray.size()];
            script += row.name;
            // A command with a fixed count gets exactly that many words; others get up to 13 above
            // the least, which may exceed their most.
            const int spare = row.count.most > row.count.least ? static_cast<int>(random() % 14) : 0;
            for (int i = 0; i < row.count.least + spare; ++i) script += anyWord();
            script += '\n';
        }
        runScript(script);
        runFrames(3);
        dorrelInst = nullptr;
        for (Instance* each : listedObjects()) del_inst(each);
        // Two frames, since a deleted model stays hidden for one pass before its slot is freed.
        runFrames(2);
        ASSERT_EQ(numinst, 0);
    }
}

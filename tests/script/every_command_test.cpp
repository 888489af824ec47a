// One well-formed line of every command, in a place where it belongs.
#include <gmock/gmock.h>

#include <set>

#include "frontend/dialogue.h"
#include "hero/hero.h"
#include "script/commands/command_table.h"
#include "script/commands/dispatcher.h"
#include "script/generic/base_object.h"
#include "script/generic/emitter.h"
#include "script/generic/queries.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "support/object_stage.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/keyframes.h"
#include "world/cutscene/timeline.h"
#include "world/waypoints.h"

namespace {

// The placement lines make objects of panel alone by name; the two code types serve the camera
// commands.
constexpr std::string_view kTypes = R"(define_obj: panel basic panel.dff
                                       define_obj: tomCam code none
                                       define_obj: tomCamTarget code none)";

// In these scripts a semicolon ends a line, too.
constexpr std::string_view kCatalogueLines = R"(
    totallevels: 1; path2_lvl: one a.lvl; path2_obd: objects.obd; define_obj: late code none; echo: hello
    path2_bsp: w; path2E_tom: e; path2_tom: t; path2M_tom: m; path2H_tom: h; path2_act: a; path2_dat: d
    path2_music: tune)";

// The order matters: a begin line picks the object for the commands after it, and a setupAs comes
// before the commands of its type. The names after the commas are those by which the tests find
// their objects again. Where several commands set one field, such as col_add, col_blend and
// col_sub, the tests expect the value of the last.
constexpr std::string_view kPlacementLines = R"(
    begin_group:; begin_obj: panel,plain; pos: 1 2 3; rotate: 0 0 0; scale: 1 1 1; rotate_worldCenter:
    begin_userprops:; end_userprops:; no_userprops:; set_cam_focus: 0; set_trigger:; easyPickup:; respawn: 1
    TriggerID: 1; ring_number: 2; ai_cntrl: none 1 2 3 4; gargoyle_active: true 1 2 3; breakable: none 1
    col_add:; col_blend:; col_sub:; iAmDorrel:; firstAINode: a; uniqueID: x; sex: 1; weight: 1; speed: 1; rotspeed: 1
    trig_reset_time: 1; trig_destruct: no; node_active: no; node_danger: no; node_snipe: no; collide: no
    set_gun_1st_fire: x; set_gun_2nd_fire: x; pos_visBox: 1 2 3; scale_visBox: 1 2 3; begin_visbox_props:
    no_visbox_props:; end_visbox_props:; end_obj:; end_group:; begin_visBox:; end_visBox:

    begin_obj: panel,base; scale: 1 1 1; setupAs: objBase; objb_hasCollision: true; objb_not_lit:
    objb_rot_const: 1 2 3 4; objb_rot_between: 0 0 0 1 2 3 4; objb_rot_to: 0 0 0 1 2 3 4; objb_rot_spaz: 0 0 0 1 2 3 4
    objb_pos_const: 1 2 3 4; objb_pos_between: 0 0 0 1 2 3 4; objb_pos_to: 0 0 0 1 2 3 4; objb_pos_spaz: 0 0 0 1 2 3 4
    objb_scale_const: 1 2 3 4; objb_scale_between: 0 0 0 1 2 3 4; objb_scale_spaz: 0 0 0 1 2 3 4
    objb_scale_to: 0 0 0 1 2 3 4; objb_is_a_switch: true 1 in_range 1 1; objb_has_parent_switch: 2 1 1
    objb_has_alpha: 99 nofog; end_obj:

    begin_obj: panel; scale: 1 1 1; setupAs: factoryObjLit; obj_not_lit:; obj_has_alpha: 99 add
    obj_rot_const: no 0 1 2 3 4; obj_rot_between: no 0 0 0 0 1 2 3 4; obj_rot_to: no 0 0 0 0 1 2 3 4
    obj_rot_spaz: no 0 0 0 0 1 2 3 4; obj_pos_between: no 0 0 0 0 1 2 3 4; obj_pos_to: no 0 0 0 0 1 2 3 4
    obj_pos_const: no 0 1 2 3 4; obj_is_a_switch: true 1 in_range 1 1; obj_has_parent_switch: 2 1 1
    obj_is_a_colorTube: 1; obj_is_a_colorDoor: 1; fo_testCollision: true; boostid: 1; end_obj:

    begin_obj: panel,speaker; script_soundIndex: 7; script_soundCount: 8; script_soundVolume: 1
    script_soundFadeoff: 2; script_soundRange: 3; script_soundPitch: 4; script_minRange: 5; script_soundVaryPitch: 6
    begin_obj: panel; set_world_ambient: 1 1 1; set_fog_color: 1 2 3; set_fog_distance: 9; set_clip_distance: 9
    objTextureSwap: x 1; bspTextureSwap: x 1; objTextureScroll: 1 1; add_halo: 1 2 3 4; chestGems: 1 2 3 4
    begin_obj: panel; setupAs: fogTrigger; fogTrigger_setFog: 1 2 3 4 5 6; fogTrigger_setAmb: 1 1 1 0 0 0
    begin_obj: panel; setupAs: pFlag; pFlag_setSize: 1 1; pFlag_setTexId: 25
    begin_obj: panel; setupAs: jladder; jladderProps: 1 2 3
    begin_obj: panel; setupAs: steamSpray; steamSprayProps: 1 2 3; steamFireProps: 1 2 3; steamSprayTexId: 9
    steamSprayAlpha: add 1 2
    begin_obj: panel,spray; scale: 0 1 0; setupAs: bpSystem; bpSys_setProps: false 1 1; bpSys_setTime: true 99 0
    bpSys_setTexId: 9; bpSys_setSize: 2 1; bpSys_setSpeed: 1 0.5; bpSys_setForce: 0 0 -62.5

    begin_obj: panel,actor; begin_animation:; total_pos_keys: 1; pos_key: ak_type_linear 0 1 2 3
    total_rot_keys: 1; rot_key: ak_type_linear 0 1 2 3; total_scale_keys: 1; scale_key: ak_type_linear 0 1 2 3 0 0 0 0
    total_fov_keys: 1; fov_key: 2400 1.5; total_pos_tracks: 1; pos_track: 9600 1 2 3; total_rot_tracks: 1
    rot_track: 0 1 2 3; total_scale_tracks: 1; scale_tracks: 4800 1 2 3 4 5 6 7; end_animation:; end_obj:
    begin_tomcamera: cam; tomcam_timevalue: 1; tomcam_near: 2; tomcam_far: 3; tomcam_fov: 4; tomcam_tdist: 5
    end_tomcamera:; begin_tomcam_target: cam; end_tomcam_target:

    begin_ai_object: a; pos_ai_obj: 1 2 3; rot_ai_obj: 1 2 3; scale_ai_obj: 1 2 3; begin_ai_obj_props:
    end_ai_obj_props:; no_ai_obj_props:; end_ai_object:; begin_ai_connector: c; ai_vertex_1: a; ai_vertex_2: a
    path_set_flag: 1; begin_ai_con_props:; end_ai_con_props:; no_ai_con_props:; end_ai_connector:)";

// The speaker plain is an object of the placement lines, so these must run after them. num_chars
// makes the table that the rest fills.
constexpr std::string_view kDialogueLines = R"(
    num_chars: 1; begin_dialog: plain; num_scripts: 1; label_name: x; anim_script: 1; speech_index: 1; speech_length: 1
    dialog_text: e; dialog_textF: f; dialog_textG: g; dialog_textS: s; dialog_textI: i; next_speaker:; end_dialog:)";

// The first number is the time at which the act is due, except in act_set_var, where it is the
// value.
constexpr std::string_view kActLines = R"(
    act_nothing: 0; act_label: 0 x; act_begin_playback: 0; act_cam_cut: 0 cam; act_unlock_input: 0; act_delay: 0 1
    act_set_var: 1; act_wait_forever: 0; act_end_playback: 0; act_play: 0; act_ff: 0; act_rew: 0; act_restart: 0
    act_pause: 0; act_stop: 0)";

// Runs all the lines before each test and notes every command word and every refused one, so that
// one test can compare the words with the command table and another can look at the results.
class EveryCommand : public ObjectStage {
protected:
    void SetUp() override {
        open(kTypes);
        // One place each is enough for the single waypoint and the single connector in the
        // placement lines.
        g_AIPath_init(1);
        g_AIScriptPath_init(1);
        for (const std::string_view lines : {kCatalogueLines, kPlacementLines, kDialogueLines, kActLines}) run(lines);
    }

    // Does the steps of a script run by hand, because the answer to each single line is needed.
    // The words are put in lower case before they are noted, which is how the table spells its
    // names.
    void run(std::string_view lines) {
        std::string text(lines);
        // This reaches into quoted text as well, so no argument in the lines above may contain a
        // semicolon.
        std::ranges::replace(text, ';', '\n');
        CParsedScript script;
        CParsedScript_loadScriptFromBuffer(script, text);
        CParsedScript_makeCommandsLowercase(script);
        // Lives outside the loop, since a begin line changes it for the lines that follow. Each
        // group of lines starts without an object again.
        int ctx = kNoSlot;
        for (CpsLine& line : script.lines) {
            words.emplace(line.token(0));
            if (!cmd_funct_executeScriptCommand(line, ctx)) refused.emplace(line.token(0));
        }
    }

    // Sets, so a command used for several objects counts once and the words come out sorted.
    std::set<std::string> words, refused;
};

}  // namespace

TEST_F(EveryCommand, IsInTheTableOnceAndTakesItsLine) {
    std::vector<std::string> table;
    for (const cmdFunctEntry& row : g_CmdFunctArray) table.push_back(row.name);
    EXPECT_EQ(table.size(), 193u);
    // Compares in order, so the table must be sorted, without doubles, and match the lines above
    // exactly. A new command needs a line in one of the groups and a higher count in the check
    // before this one.
    EXPECT_THAT(table, testing::ElementsAreArray(words));
    EXPECT_THAT(refused, testing::ElementsAre("define_obj:", "path2_music:"));  // one out of its file, one always
}

TEST_F(EveryCommand, PutsItsArgumentsWhereTheyBelong) {
    // path2_tom had put t in the middle place before path2M_tom replaced it with m.
    EXPECT_THAT(g_curLvlScriptInfo.tomPath, testing::ElementsAre("e", "m", "h"));

    const Instance* plain = findInstanceByUniqueName("plain");
    EXPECT_EQ(plain->flags, kFlagTrigger | kFlagEasyPickup);
    // col_sub came last of the three blend commands, hence Darkening.
    EXPECT_TRUE(plain->renderMode == RenderMode::Darkening && g_iAmDorrelObj == plain);

    Instance* base = findInstanceByUniqueName("base");
    EXPECT_TRUE(base->renderMode == RenderMode::Far && base->alpha == 99);
    // Four commands set each channel in turn. Spaz closes the list for pos, but scale_to closes
    // the one for scale.
    EXPECT_TRUE(record<objB>(base).pos.mode == ChannelMode::Spaz && record<objB>(base).scale.mode == ChannelMode::To);
    // The target 1 2 3 turns into 1, 3, -2, with the sign even for a scale, and is added to the
    // object's own scale of 1 1 1.
    EXPECT_EQ(record<objB>(base).scale.to, (RwV3d{2, 4, -1}));

    const WorkWords& sound = findInstanceByUniqueName("speaker")->work;
    EXPECT_THAT((std::array{sound[kScriptSoundVolume], sound[kScriptSoundFadeoff], sound[kScriptSoundRange],
                            sound[kScriptSoundPitch], sound[kScriptSoundMinRange], sound[kScriptSoundVaryPitch]}),
                testing::ElementsAre(1, 2, 3, 4, 5, 6));

    const TomAnim& anim = *findInstanceByUniqueName("actor")->tomAnim;
    // Times are written in ticks, 4800 to the second: 2400 gives 0.5 here and 9600 gives 2 in the
    // next check.
    EXPECT_TRUE(anim.fovKeys->items[0].time == 0.5f && anim.fovKeys->items[0].fov == 1.5f);
    EXPECT_TRUE(anim.posTracks->items[0].time == 2.0f && anim.posTracks->items[0].pos == (RwV3d{1, 3, -2}));
    EXPECT_TRUE(anim.scaleTracks->items[0].scale == (RwV3d{1, 3, 2}) && anim.scaleTracks->items[0].axis[3] == 7.0f);

    // The camera is found by its update code, not by a unique name. The five values differ, so a
    // mix-up of fields would show.
    const TomCamera& camera = *inst[getFirstInstanceWithCode(camRot_update)].tomCamera;
    EXPECT_THAT((std::array{camera.timeValue, camera.nearClip, camera.farClip, camera.fov, camera.targetDist}),
                testing::ElementsAre(1, 2, 3, 4, 5));

    const charDialogLine& line = g_charDialogs.entries[0].lines[0];
    // The command without a language letter fills textE. Each text is optional and must have been
    // set to be read here.
    EXPECT_EQ(*line.textE + *line.textF + *line.textG + *line.textS + *line.textI, "efgsi");

    // The first update emits; the second moves each particle by its speed, grown once, and by one frame's force.
    Instance* pool = record<EmitterParent>(findInstanceByUniqueName("spray")).emitter;
    // The second call is needed because a particle just emitted has not moved yet. The pool is not
    // the object named spray itself but an instance that its record refers to.
    bpSysEmiterCode(pool);
    bpSysEmiterCode(pool);
    EXPECT_TRUE(isNear(pool->particles[0].pos, {0.0f, -1.0f, 1.504f}));
    EXPECT_FLOAT_EQ(pool->particles[0].size, 0.08f);
}

TEST_F(EveryCommand, OfTheTransportWorksTheTimeline) {
    const auto act = [](std::string_view line) {
        // A fresh state for every act, as the lines run in SetUp and the act before have changed
        // it. The speed starts at -1, so that act_play and act_ff must turn it round, while
        // act_rew must go faster still in the direction it has.
        g_tomAnim = {.curTime = 5.0f, .endTime = 10.0f, .paused = false, .speed = -1.0f};
        int done = 1;
        runLine(line, done);
        return done != 0;
    };
    EXPECT_TRUE(act("act_play: 5") && g_tomAnim.speed == 1.0f);
    EXPECT_TRUE(act("act_ff: 5") && g_tomAnim.speed == 1.0f);
    EXPECT_TRUE(act("act_rew: 5") && g_tomAnim.speed < -1.0f);
    EXPECT_TRUE(act("act_pause: 5") && g_tomAnim.paused && g_tomAnim.curTime == 5.0f);
    // Pausing keeps the time at 5; stopping pauses too but goes back to 0.
    EXPECT_TRUE(act("act_stop: 5") && g_tomAnim.paused && g_tomAnim.curTime == 0.0f);
    // Unlike the others here, act_restart reports itself as not done.
    EXPECT_TRUE(!act("act_restart: 5") && !g_tomAnim.paused && g_tomAnim.curTime == 0.0f);
}

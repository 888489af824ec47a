/*
 * Plays short cutscene scripts and checks where the actor and the camera are at given moments. The
 * fixture prepares the command table, the world, a hero and an actor whose object carries the
 * timeline. A test then loads script lines, gives the actor keys, starts a label and plays frames.
 * The global g_tomAnim holds the clock, the speed and the paused, waiting and delaying states.
 * Eight frames make a second, so a script time turns into a frame count by hand.
 */
#include "script/commands/dispatcher.h"
#include "script/generic/screen_fade.h"
#include "support/test_world.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/keyframes.h"
#include "world/cutscene/timeline.h"

namespace {

// Frames are an eighth of a second here, so that times come out exact.
class Cutscene : public TestWorld {
protected:
    Cutscene() {
        secondsPassed = 0.125f;
        cmd_funct_preprocessCmdFunctArray();
        makeWorld({floorAt(-5.0f)});
        makeHero();
        actor = makeMarker();
        tomAnim_create(actor);
    }

    // A spare line follows, as in a real script, where the next scene would.
    static void setActs(std::string_view lines) {
        // A time in a script line is the scene's own clock in seconds; a line without one, such as
        // act_set_var, runs along with the line before it.
        CParsedScript_loadScriptFromBuffer(g_tomAnim.actScript, std::string(lines) + "\nact_nothing: 100\n");
        g_tomAnim.maxTime = 100.0f;
    }

    void setPath(std::initializer_list<std::pair<float, float>> timesAndXs) {
        // The argument is the number of keys to begin with, so nought gives an empty list to
        // append to; elsewhere emplace(1) makes one key to be filled in by index.
        auto& keys = actor->tomAnim->posKeys.emplace(0);
        for (auto [time, x] : timesAndXs) keys.items.push_back({.time = time, .pos = kAxisX * x});
    }

    static Instance* makeCamera(std::string_view name, const RwV3d& pos, float fov) {
        Instance* camera = makeMarker(pos);
        makeScriptCamera(camera, name).fov = fov;
        // The target is one unit along x, so a camera made here looks down the x axis.
        camera->tomCamera->target = makeMarker(pos + kAxisX);
        return camera;
    }

    // As the game's frame does it: the camera first.
    static void play(int frames) {
        // The scene's camera is updated only while one is active and the timeline is not paused;
        // otherwise the ordinary camera runs. Since objects follow the camera in a frame, a cut
        // they make shows in the next frame.
        for (int i = 0; i < frames; ++i) {
            (g_activeCameraInst && !g_tomAnim.paused ? tomCameraUpdate : CameraUpdate)(0);
            runObjects();
        }
    }

    Instance* actor = nullptr;
};

}  // namespace

TEST_F(Cutscene, ALabelLeadsInFollowsItsOwnKeysAndEnds) {
    setActs(
        "act_label: 10 Intro\n act_begin_playback: 11\n act_unlock_input: 12\n act_set_var: 7\n"
        "act_end_playback: 14");
    // The label runs from 10 to 14. The keys at 0 and 14 carry far-off values, so the actor would
    // visibly jump if either were used.
    setPath({{0.0f, -50.0f}, {11.0f, 8.0f}, {13.0f, 12.0f}, {14.0f, 99.0f}});
    // This track would lift the actor to y 1, but the position checked at time 12 has no height:
    // the actor's own keys win.
    actor->tomAnim->posTracks.emplace(1).items[0] = {11.0f, kAxisY};
    dorrelInst->flags |= kHeroFlagComet;

    // The name is found whatever its case: the script has it as Intro.
    globalTomAnim_playLabel("INTRO");
    EXPECT_EQ(cinematic, 0.0f);
    EXPECT_FALSE(dorrelInst->flags & kHeroFlagComet);
    play(1);
    // The lead-in from the label at 10 to playback at 11 takes eight frames, and the first covers
    // a seventh of the way from 0 to 8.
    EXPECT_FLOAT_EQ(actor->pos.x, 8.0f / 7.0f);
    play(7);
    EXPECT_EQ(actor->pos.x, 8.0f);
    play(7);
    EXPECT_EQ(g_setMe, 0);
    play(1);
    // Sixteen frames reach time 12, midway between the keys at 11 and 13, so x is midway between 8
    // and 12. The two commands due at 12 run in this very frame and not one earlier.
    EXPECT_EQ(actor->frame->matrix.pos, kAxisX * 10.0f);
    EXPECT_TRUE(g_tomAnim.inputUnlocked);
    EXPECT_EQ(g_setMe, 7);

    play(16);
    // The scene holds its last key before the end, the one at 13.
    EXPECT_EQ(actor->pos.x, 12.0f);
    EXPECT_TRUE(g_tomAnim.paused);
    EXPECT_EQ(cinematic, kNoCinematic);
}

TEST_F(Cutscene, AWaitHoldsAtItsTimeAndLeavesOtherScenesObjectsAlone) {
    setActs("act_label: 0 a\n act_begin_playback: 0\n act_wait_forever: 1\n act_end_playback: 2");
    // Both keys come after the scene's end at 2, so they belong to another scene and the actor
    // must not move towards them.
    setPath({{5.0f, 1.0f}, {6.0f, 2.0f}});
    globalTomAnim_playLabel("a");
    play(100);
    EXPECT_EQ(g_tomAnim.curTime, 1.0f);
    EXPECT_TRUE(g_tomAnim.waiting);
    EXPECT_EQ(cinematic, 45.0f);
    EXPECT_EQ(actor->pos.x, 0.0f);
}

TEST_F(Cutscene, ADelayFreezesTheSceneButNotTheOneAfterAStopOrANewLabel) {
    setActs(
        "act_label: 0 a\n act_begin_playback: 0\n act_nothing: 0.5\n act_set_var: 7\n act_delay: 1 2\n"
        "act_end_playback: 9");
    setPath({{0.0f, 0.0f}, {8.0f, 8.0f}});
    globalTomAnim_playLabel("a");
    // Eight frames bring the clock to 1, where the delay of 2 seconds, or 16 frames, freezes it.
    // With x equal to the time, the actor shows the clock directly.
    play(8 + 16);
    EXPECT_EQ(actor->pos.x, 1.0f);
    play(4);
    EXPECT_EQ(actor->pos.x, 1.5f);

    for (const bool stopFirst : {true, false}) {
        globalTomAnim_playLabel("a");
        // Eight frames to the delay and two into it, so it is interrupted while still running.
        play(10);
        ASSERT_TRUE(g_tomAnim.delaying);
        if (stopFirst) {
            globalTomAnim_stop();
            // The script's own line at 0.5 has already set this to 7, so it is reset to show
            // whether that line runs again.
            g_setMe = 0;
            globalTomAnim_pause();  // running again, at a standstill, back at the script's start
            play(1);
            EXPECT_EQ(g_setMe, 0) << "a line due only by the delay's clock";
        }
        globalTomAnim_playLabel("a");
        play(4);
        EXPECT_EQ(actor->pos.x, 0.5f) << (stopFirst ? "after a stop" : "straight from the delay");
    }
}

TEST_F(Cutscene, AFadingLabelStartsWhenTheScreenIsBlack) {
    // A very long name shows that a label is not cut short when it is stored or compared.
    const std::string name(200, 'x');
    setActs("act_label: 3 " + name + " 0x10 5\n act_begin_playback: 3\n act_end_playback: 9");
    globalTomAnim_playLabel(name);
    int frames = 0;
    // The timeline stays paused while the screen fades; the bound of 100 keeps a fade that never
    // ends from hanging the test.
    for (; g_tomAnim.paused && frames < 100; ++frames) play(1);
    EXPECT_NEAR(frames, 16, 3);
    EXPECT_EQ(getScreenFade(), kScreenCovered);
    EXPECT_EQ(g_tomAnim.labelTime, 3.0f);
}

TEST_F(Cutscene, TheLeadInTurnsTheShortWayRound) {
    setActs("act_label: 0 a\n act_begin_playback: 1\n act_end_playback: 9");
    actor->tomAnim->rotKeys.emplace(1).items[0] = {.time = 1.0f, .rot = kAxisY * 170.0f};
    actor->angY = -170.0f;
    globalTomAnim_playLabel("a");
    play(1);
    // From -170 to 170 the short way is 20 degrees, so the start is taken as 190 and the first
    // frame covers a seventh of the 20.
    EXPECT_FLOAT_EQ(actor->angY, 190.0f - 20.0f / 7.0f);
}

TEST_F(Cutscene, KeysAtOneTimeAndScriptsOfOneLineAreHarmless) {
    setActs("act_label: 0 a\n act_begin_playback: 0\n act_end_playback: 9");
    // With no time between two keys there is nothing to divide by; the first of them is used.
    setPath({{0.125f, 3.0f}, {0.125f, 4.0f}});
    globalTomAnim_playLabel("a");
    play(1);
    EXPECT_EQ(actor->pos.x, 3.0f);

    g_tomAnim.actScript.lines.resize(1);
    globalTomAnim_rew();
    globalTomAnim_rew();
    EXPECT_EQ(g_tomAnim.speed, -1.5f);
    EXPECT_FALSE(globalTomAnim_exeActScript());
}

TEST_F(Cutscene, AFirstKeyAtTheEndIsHeldThere) {
    setActs("act_label: 0 a\n act_begin_playback: 0\n act_wait_forever: 1");
    setPath({{1.0f, 3.0f}, {2.0f, 4.0f}});
    globalTomAnim_playLabel("a");
    for (int frame = 0; frame < 10; ++frame) {
        play(1);
        // Before its first key the actor stands at that key from the first frame on. The time
        // stops at 1, so it never moves on towards the key at 2.
        EXPECT_EQ(actor->pos.x, 3.0f) << frame;
    }
    EXPECT_EQ(g_tomAnim.curTime, 1.0f);
}

TEST_F(Cutscene, CamerasCutGlideAndHandBack) {
    setActs(
        "act_label: 0 a\n act_begin_playback: 0\n act_cam_cut: 0 One\n act_cam_cut: 1 Two 2\n"
        "act_cam_cut: 4 \"\" 1\n act_end_playback: 6");
    makeCamera("Two", {0.0f, 4.0f, 0.0f}, 2.0f);
    makeCamera("One", {0.0f, 2.0f, 0.0f}, 1.0f);
    Instance* first = actor;
    actor = makeMarker();  // newest, so that a cut is made before the cameras look at the name
    // The timeline moves to the newest object by swapping, which leaves it with a single carrier.
    std::swap(actor->tomAnim, first->tomAnim);

    globalTomAnim_playLabel("a");
    play(2);
    EXPECT_EQ(cameraMatrix().pos, (RwV3d{0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(isNear(cameraMatrix().at, kAxisX));
    EXPECT_EQ(Scene.camera->viewWindow.x, 0.5f);
    EXPECT_EQ(Scene.camera->viewWindow.y, 0.375f);

    play(6 + 8);
    // Sixteen frames make time 2, halfway through the two-second glide that began at 1: height 3
    // lies between 2 and 4, and the view 0.75 between 0.5 and 1.
    EXPECT_TRUE(isNear(campos[0], {0.0f, 3.0f, 0.0f}));
    EXPECT_FLOAT_EQ(g_currentFOV, 0.75f);

    play(16 + 4);
    // At 4.5 the return to the game camera is halfway, so 0.85 lies between 1 and a default of
    // 0.7.
    EXPECT_FLOAT_EQ(g_currentFOV, 0.85f);
    play(4);
    EXPECT_TRUE(isNear(camlook[0], kAxisZ));
    play(8);
    EXPECT_FALSE(g_activeCameraInst);
    EXPECT_EQ(Scene.camera->viewWindow.x, kDefaultViewWindow);
}

TEST_F(Cutscene, ACameraSurvivesItsTargetAndTheViewSurvivesTheCamera) {
    setActs("act_label: 0 a\n act_begin_playback: 0\n act_cam_cut: 0 One\n act_end_playback: 9");
    Instance* camera = makeCamera("One", kAxisY, 1.0f);
    globalTomAnim_playLabel("a");
    play(3);
    // A target in the same place as the camera gives no direction, so the last look has to be
    // kept, as it is once the target is deleted.
    camera->tomCamera->target->pos = camera->pos;
    play(2);
    del_inst(camera->tomCamera->target);
    play(2);
    EXPECT_TRUE(isNear(camlook[0], kAxisX));

    del_inst(camera);
    play(2);
    EXPECT_TRUE(isNear(camlook[0], kAxisZ));
}

TEST_F(Cutscene, ACameraWithoutAScaleStillGivesAView) {
    setActs("act_label: 0 a\n act_begin_playback: 0\n act_cam_cut: 0 One\n act_end_playback: 9");
    // A scale of nought wipes out the axes of the object's matrix, so the view must still be built
    // from unit axes.
    makeCamera("One", kAxisY, 1.0f)->scale = {};
    globalTomAnim_playLabel("a");
    play(3);
    EXPECT_TRUE(isNear(cameraMatrix().at, kAxisX));
    EXPECT_TRUE(isNear(cameraMatrix().up, kAxisY));
    EXPECT_TRUE(isNear(camlook[0], kAxisX));
}

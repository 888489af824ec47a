/*
 * Checks where the game camera comes to rest, how it avoids walls and objects, and how fog
 * triggers blend the fog and light. The camera tests call CameraUpdate directly and do not step
 * the objects, so the hero stands still while the camera eases through the globals campos, camlook
 * and camDamp. The fog tests do the reverse: they step the objects and read fogy, amb, viewDist
 * and fogDist, which the triggers share. Start values must therefore be in place before the first
 * step.
 */
#include "frame/level_request.h"
#include "frame/maths.h"
#include "hero/aura.h"
#include "support/test_world.h"
#include "world/camera/game_camera.h"
#include "world/fog_trigger.h"

namespace {

class GameCamera : public TestWorld {
protected:
    static void settle(int frames = 1500) {
        // The camera eases by a share of the way at each update, so it takes many updates to come
        // to rest; tests of a single step pass 1.
        for (int i = 0; i < frames; ++i) CameraUpdate(0);
    }

    // A determinant of 1 rules out a frame that has collapsed, been scaled or been mirrored.
    static bool isSquare(const RwMatrix& matrix) { return std::fabs(determinant(matrix) - 1.0f) < 1e-4f; }
};

using FogTrigger = TestWorld;

}  // namespace

TEST_F(GameCamera, RidesBehindTheHeroAndThroughTheSkyShell) {
    makeWorld({floorAt(-5.0f)});
    makeHero({1.0f, 0.0f, 0.0f});
    // The shell stands 0.1 behind the hero, between him and the camera's place at 0.25, where an
    // ordinary wall would stop the camera.
    collideSkyAtomic = makeModel({1.0f, 0.0f, -0.1f}, wallAtZ(0.0f, 0.1f))->atomic;
    settle();
    EXPECT_TRUE(isNear(campos[0], {1.0f, 0.045f, -0.25f}));
    EXPECT_TRUE(isNear(cameraMatrix().pos, campos[0]));
    EXPECT_TRUE(isNear(camlook[0], kAxisZ));
    // Whatever the update does to look through the shell has to be undone by its end, or the shell
    // would stay out of later collision tests.
    EXPECT_EQ(collideSkyAtomic->flags, kAtomicCollisionTest);
}

TEST_F(GameCamera, JumpsInFrontOfAWallFadesTheHeroAndBacksOutSlowly) {
    makeWorld({wallAtZ(-0.205f)});
    Instance* hero = makeHero({1.0f, 0.0f, 0.0f});
    campos[0] = {1.0f, 0.045f, -0.25f};
    settle(1);
    // One update covers the whole way, from behind the wall to 0.015 in front of it.
    EXPECT_TRUE(isNear(campos[0], {1.0f, 0.045f, -0.19f}));
    EXPECT_EQ(hero->alpha, 120);
    EXPECT_EQ(aura_bri, 1.0f);

    campos[0].z = -0.09f;
    settle(1);
    // On the way out a step is 4 percent of what remains: 0.1 to go gives 0.004, from -0.09 to
    // -0.094.
    EXPECT_NEAR(campos[0].z, -0.094f, 1e-5f);
    EXPECT_LT(aura_bri, 0.2f);
}

TEST_F(GameCamera, AvoidsOnlyTheNearestCandidateAndOnlyForOneFrame) {
    makeWorld({floorAt(-5.0f)});
    makeHero();
    settle();
    cameraAvoidObject({0.0f, 0.045f, -0.3f}, kAvoidInFront, 0.05f, 0.1f);
    // Handed in later but about 0.16 from the camera, against 0.05 for the object, so the object
    // wins and puts the camera at -0.3 + 0.1 = -0.2.
    cameraAvoidWall({0.0f, 0.0f, -0.1f}, kAxisZ, 0.06f, 1.0f);
    settle(1);
    EXPECT_NEAR(campos[0].z, -0.2f, 1e-4f);
    // A request is used up by one update, so whoever wants the camera kept away must ask again
    // each frame.
    EXPECT_FALSE(cameraAvoid.active);

    cameraAvoidWall({0.0f, 0.0f, -0.1f}, kAxisZ, 0.06f, 1.0f);
    settle(1);
    EXPECT_NEAR(campos[0].z, -0.1f, 1e-4f);
}

TEST_F(GameCamera, IsNotMovedOutOfASphereAlongASegmentOfNoLength) {
    cameraAvoidObject({}, kAvoidInFront, 0.05f, 1.0f);
    RwV3d out = kAxisX;
    // Start and end are the same point, which gives no direction to move along; the call must
    // return false and leave the output as it was.
    EXPECT_FALSE(cameraAvoidObjectReposition(out, kAxisZ * 0.5f, kAxisZ * 0.5f, {}, 1.0f));
    EXPECT_EQ(out, kAxisX);

    // Following one whose frame has no heading, the arm has no length: the camera eases, as when nothing is near.
    makeWorld({floorAt(-5.0f)});
    Instance* hero = makeHero();
    settle();
    hero->frame->matrix.at = {};
    camDamp[0] = 0.0f;
    cameraAvoidObject({}, kAvoidInFront, 0.05f, 1.0f);
    settle(1);
    EXPECT_EQ(camDamp[0], 0.01f);
    EXPECT_EQ(campos[0], hero->pos);
    hero->frame->matrix.at = kAxisZ;
    settle(1);
    EXPECT_TRUE(isNear(campos[0], {0.0f, 0.045f, -0.0402f}));  // eased a little way out
}

TEST_F(GameCamera, KeepsASoundFrameLookingStraightUpOrAtNobody) {
    makeWorld({floorAt(-5.0f)});
    Instance* hero = makeHero({0.0f, 2.0f, 0.0f});
    // Looking along the up axis leaves no sideways direction from a cross product with it, so the
    // frame needs another way to stay square.
    hero->frame->matrix = {kAxisX, -kAxisZ, kAxisY, {}};
    settle(1);
    EXPECT_TRUE(isSquare(cameraMatrix()));

    camMode[0] = kCameraWatch;
    campos[0] = {};
    settle();
    EXPECT_TRUE(isNear(camlook[0], kAxisY));
    EXPECT_TRUE(isSquare(cameraMatrix()));

    del_inst(hero);
    delete_objects();
    camMode[0] = kCameraFollow;
    settle(1);
    EXPECT_EQ(campos[0], RwV3d{});
}

TEST_F(GameCamera, TakesNewDistancesEvenWithoutAController) {
    makeHero(kAxisX);
    gActivePads[0] = nullptr;
    level = 1;
    setLevelViewdist();
    setLevelFogdist();
    settle(1);
    EXPECT_EQ(Scene.camera->farPlane, 7.6f);
    EXPECT_EQ(Scene.camera->fogPlane, 2.1f);
    // The hero is at x 1, yet the camera has not moved: without a controller the update takes the
    // new planes and goes no further.
    EXPECT_EQ(campos[0], RwV3d{});
}

TEST_F(FogTrigger, WorksOnAfterTheHeroLeavesUntilAnotherTakesOver) {
    const auto makeTrigger = [](float x) {
        Instance* trigger = makeMarker(kAxisX * x);
        trigger->bboxMax.x = 2.0f;
        setupInst_fogTrigger(trigger->index);
        return trigger;
    };
    Instance* first = makeTrigger(0.0f);
    // A value of -1 means leave alone: green and the fog distance keep what they had.
    fogTrigger_setFog(first, 52, -1, 0, 1.0f, 5.1f, -1.0f);
    fogTrigger_setAmb(first, 1.0f, -1.0f, -1.0f);
    makeTrigger(5.0f);
    viewDist = 5.0f;
    fogDist = 3.0f;
    // With no hero nothing may move yet; the blue value below confirms it, having dropped by
    // exactly the ten later frames.
    runObjects();

    Instance* hero = makeHero({0.9f, 0.0f, 0.0f});
    runObjects();
    hero->pos.x = 2.5f;
    // The hero was inside for one frame and outside for nine, and the trigger moved blue one step
    // in each of the ten, from 50 to 40.
    runObjects(9);
    EXPECT_EQ(viewDist, 5.1f);
    EXPECT_EQ(fogDist, 3.0f);
    EXPECT_EQ(fogy, (FogColour{52, 50, 40}));
    EXPECT_NEAR(amb.red, 0.516f, 1e-5f);

    hero->pos.x = 5.0f;
    // Ambient red stays at 0.516, far short of its goal of 1, because the second trigger has taken
    // over and the first has stopped.
    runObjects(200);
    EXPECT_NEAR(amb.red, 0.516f, 1e-5f);
    EXPECT_EQ(viewDist, 5.1f);
    EXPECT_EQ(fogDist, 1.0f);
    EXPECT_EQ(fogy, FogColour{});
}

TEST_F(FogTrigger, TakesAColourBeyondAByteToItsEndAndAnyRateInOneFrame) {
    Instance* trigger = makeMarker();
    trigger->bboxMax.x = 2.0f;
    setupInst_fogTrigger(trigger->index);
    fogTrigger_setFog(trigger, 300, 40, -1, 1e12f, -1.0f, -1.0f);
    fogy = {250, 0, 7};
    makeHero();
    // The second pass shows that a value that has reached its goal stays there and does not swing
    // past it.
    for (int frame = 0; frame < 2; ++frame) {
        runObjects();
        EXPECT_EQ(fogy, (FogColour{255, 40, 7})) << frame;
    }
}

TEST_F(FogTrigger, ANegativeRateMovesEachByteAwayFromItsTargetByTheWholeStep) {
    // The steps fit rate * 0.016 + 1, so -6250 gives -99. Red at 10 should fall to 5 but rises to
    // 109, then 208; green at 100 should rise to 200 but falls to 1, then to -98, which a byte
    // holds as 158. With -299, red becomes 309, held as 53.
    const struct {
        float rate;
        FogColour frames[2];
    } cases[] = {
        {-6250.0f, {{109, 1, 7}, {208, 158, 7}}},  // a step of -99
        {-18750.0f, {{53, 57, 7}, {96, 14, 7}}},   // a step of -299, past what a byte can move
        {-1e12f, {{10, 100, 7}, {10, 100, 7}}},    // held at -2^31, which brings each byte round
    };
    for (const auto& [rate, frames] : cases) {
        // The last case's trigger and hero must go, or the old trigger would move the colour too.
        Clear_Objects();
        Instance* trigger = makeMarker();
        trigger->bboxMax.x = 2.0f;
        setupInst_fogTrigger(trigger->index);
        fogTrigger_setFog(trigger, 5, 200, -1, rate, -1.0f, -1.0f);
        fogy = {10, 100, 7};
        makeHero();
        for (const FogColour& expected : frames) {
            runObjects();
            EXPECT_EQ(fogy, expected) << "rate " << rate;
        }
    }
}

TEST_F(FogTrigger, ComesToRestOnceAByteWrapsRoundOntoItsTarget) {
    Instance* trigger = makeMarker();
    trigger->bboxMax.x = 2.0f;
    setupInst_fogTrigger(trigger->index);
    fogTrigger_setFog(trigger, 5, -1, -1, -15750.0f, -1.0f, -1.0f);  // a step of -251
    fogy = {10, 100, 7};
    Instance* hero = makeHero();
    runObjects();
    EXPECT_EQ(fogy, (FogColour{5, 100, 7}));  // 10 + 251, cut to a byte

    // At rest, the trigger leaves alone a colour that something else sets once the hero has gone.
    hero->pos.x = 5.0f;
    fogy.red = 100;
    // Had red not landed exactly on 5, the trigger would still be at work with the hero gone, and
    // would move the 100 as well.
    runObjects();
    EXPECT_EQ(fogy, (FogColour{100, 100, 7}));
}

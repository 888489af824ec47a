// What the draw callbacks build. The last batch that they sent is still in vertices_buffer; the order of their
// batches shows in the picture.
#include "frame/scene.h"
#include "fx/ambient/halo.h"
#include "fx/ambient/scorch.h"
#include "fx/draw/batch.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/effect_stage.h"
#include "fx/intro_text.h"
#include "platform/console/windowless.h"
#include "platform/engine/texture.h"
#include "script/particle_triangle.h"

namespace {

class EffectDrawing : public EffectStage {
protected:
    // Makes a pool that uses the given draw callback and fills it with opaque white sprites of
    // size 1, all on one spot at z = 1. Tests then change single particles.
    static Instance* pool(InstanceCode draw, int count) {
        Instance* self = instanceAt(init_particle_inst(kAxisZ, nullptr, draw, count));
        self->visible = true;
        for (int i = 0; i < count; ++i) addSprite(self, kAxisZ, 1.0f, nullptr, kOpaqueWhite);
        return self;
    }

    static void draw(int layer = kLayerScene) {
        // Without this, vertices of an earlier draw would stay in the buffer and pass for new
        // ones.
        vertices_buffer.fill({});
        ProcessParticles(layer);
    }

    // Relies on draw() having zeroed the buffer and on the test's sprites lying away from the
    // origin, so that a first vertex at zero can only mean that nothing was written.
    static bool drewNothing() { return vertices_buffer[0].pos == RwV3d{}; }
};

TEST_F(EffectDrawing, ASquareIsHalfItsSizeWideAndLosesItsLowestColourBit) {
    pool(fastsprites_drawcode, 2)->particles[1].state = -2;
    draw();
    // A sprite of size 1 reaches 0.25 to either side of its centre, which makes the square 0.5
    // wide. A colour byte of 255 comes out as 254.
    EXPECT_TRUE(isNear(vertices_buffer[0].pos, {0.25f, 0.25f, 1.0f}));
    EXPECT_TRUE(isNear(vertices_buffer[3].pos, {-0.25f, -0.25f, 1.0f}));
    EXPECT_EQ(vertices_buffer[0].color, (RwRGBA{254, 254, 254, 254}));
    // Four vertices make a square, so vertex 4 is the first corner of the second one, whose state
    // is -2.
    EXPECT_EQ(vertices_buffer[4].color.alpha, 0);
}

TEST_F(EffectDrawing, AThousandAndTwentyFourSquaresAreDrawnButNoMore) {
    Instance* crowd = pool(fastsprites_drawcode, 1025);
    draw();
    // One square too many means that the whole pool is left out, not just the last square.
    EXPECT_TRUE(drewNothing());
    --crowd->numParticles;
    draw();
    // 1024 squares take 4096 vertices, so index 4095 is the last corner of the last one.
    EXPECT_TRUE(isNear(vertices_buffer[4 * 1024 - 1].pos, {-0.25f, -0.25f, 1.0f}));
}

TEST_F(EffectDrawing, ATriangleIsHiddenOrMirroredForOneFrame) {
    Instance* triangles = pool(particles_ST_drawcode, 2);
    triangles->particles[0].state = kParticleHidden;
    triangles->particles[1].state = kParticleMirrored;
    draw();
    // The hidden triangle takes up no vertices: the mirrored one, second in the pool, starts at
    // vertex 0, and vertex 3 stays zero.
    EXPECT_NEAR(RwV3dDistance(vertices_buffer[0].pos, vertices_buffer[1].pos), 1.0f, 1e-5f);
    EXPECT_EQ(vertices_buffer[1].u, 0.0f);
    EXPECT_EQ(vertices_buffer[3].pos, RwV3d{});
    draw();
    EXPECT_EQ(vertices_buffer[1].u, 1.0f);
}

TEST_F(EffectDrawing, AHudPoolFollowsTheCameraUnlessItIsHidden) {
    Instance* icon = pool(particles_ST_drawcode, 1);
    icon->flags |= kFlagHud;
    icon->visible = false;
    cameraMatrix().pos = kAxisX * 3.0f;
    draw();
    // The pool was marked as not visible and its sprite has x = 0, so the 3 can only come from the
    // camera, and the HUD flag overrides visible. It does not override RenderMode::Hidden below.
    EXPECT_NEAR(vertices_buffer[0].pos.x, 3.0f, 1e-5f);
    icon->renderMode = RenderMode::Hidden;
    draw();
    EXPECT_TRUE(drewNothing());
}

TEST_F(EffectDrawing, ARibbonSkipsSegmentsOfNoLengthAndMayOutgrowTheBuffer) {
    constexpr int kNodes = 3000;
    Instance* ribbon =
        instanceAt(init_string_particle_inst(kAxisZ, nullptr, string_particles_drawcode, kNodes, kNodes));
    ribbon->visible = true;
    add_string_particle(ribbon, kAxisZ, 0.1f, nullptr, kOpaqueWhite);
    draw();
    EXPECT_TRUE(drewNothing());

    // Starts at 2, so nodes 0 and 1 keep the same x and the first segment still has no length. Of
    // the 2999 segments between 3000 nodes, 2998 are left to draw, which is the number expected in
    // the first particle's state.
    for (int i = 2; i < kNodes; ++i) ribbon->particles[i].pos.x = 0.001f * static_cast<float>(i);
    draw();
    EXPECT_EQ(ribbon->particles[0].state, kNodes - 2);
}

// Three see-through triangles or glyphs on one spot, red, green and red again, drawn to the picture. Each covers
// the one before it, so the colour in the middle shows the order in which they reached the screen.
TEST_F(EffectDrawing, MixedPicturesAreDrawnInTheOrderOfTheirParticles) {
    ASSERT_TRUE(consoleStartWindowless({.draw = true}));
    RwRenderStateSet(kStateCullMode, RwCullMode::None);  // as the game draws
    constexpr RwRGBA kRed{255, 0, 0, 255};
    constexpr RwRGBA kGreen{0, 255, 0, 255};
    RwTexture* red = RwTextureCreate("", {.width = 1, .height = 1, .pixels = {kRed}});
    RwTexture* green = RwTextureCreate("", {.width = 1, .height = 1, .pixels = {kGreen}});
    constexpr int kAlpha = 128;

    // Over black, each coat keeps (255 - alpha) / 255 of what was there.
    std::array<float, 2> expected{};  // red and green
    // With alpha 128 a coat keeps 127/255 of what is below and adds 128 of its own. Red then goes
    // 128, 64, 160 and green 0, 128, 64. Sorted by texture, as red, red, green, the result would
    // be about 95 and 128 instead, far outside the tolerance of 3.
    for (const RwRGBA& coat : {kRed, kGreen, kRed}) {
        const float over = (255.0f - kAlpha) / 255.0f;
        const float own = kAlpha / 255.0f;
        expected = {over * expected[0] + own * coat.red, over * expected[1] + own * coat.green};
    }

    const std::pair<const char*, InstanceCode> callbacks[] = {
        {"triangles", particles_drawcode}, {"flames", fire_drawcode}, {"intro text", introTextDrawcode}};
    for (const auto& [name, callback] : callbacks) {
        Instance* mixed = pool(callback, 3);
        // The expected colours assume that a coat covers what is below it in proportion to its
        // alpha, not that it is simply added.
        mixed->destBlend = RwBlendFunction::InvSrcAlpha;
        for (Particle& particle : liveParticles(mixed)) {
            particle.texture = &particle == &mixed->particles[1] ? green : red;
            particle.rgba = withAlpha(kOpaqueWhite, kAlpha);
            effectWork<float>(particle) = 0.5f;  // a flame's height
        }

        RwCameraClear(Scene.camera, {0, 0, 0, 255});
        ASSERT_TRUE(RwCameraBeginUpdate(Scene.camera));
        ProcessParticles(kLayerScene);
        RwCameraEndUpdate(Scene.camera);
        const Screenshot shot = consoleReadPicture();
        // Three bytes make a pixel, so this is the red byte of column 320 in row 240.
        const std::uint8_t* middle = &shot.rgb.at(3 * (240 * shot.width + 320));
        EXPECT_NEAR(middle[0], expected[0], 3.0f) << name;
        EXPECT_NEAR(middle[1], expected[1], 3.0f) << name;
        // The pool has to be gone before the next callback's picture is taken, and before the
        // textures that its particles point to are destroyed.
        del_inst(mixed);
        runObjects();
    }
    RwTextureDestroy(red);
    RwTextureDestroy(green);
    consoleStartWindowless({});
}

TEST_F(EffectDrawing, HalosFadeBehindTheWorldAndAnEmptyPoolIsHarmless) {
    Instance* halos = instanceAt(create_halo_inst(2));
    draw(kLayerFront);
    EXPECT_TRUE(drewNothing());

    cameraMatrix() = translationMatrix(kAxisZ * -6.0f);
    // From the camera at z = -6, this halo is in front of the wall at z = -5 and the next one, at
    // -4, is behind it. Both start at alpha 100, so one has to rise and the other has to fall.
    add_halo(halos, kAxisZ * -5.5f, kHaloWorldSized, withAlpha(kOpaqueWhite, 100), 0.1f);
    add_halo(halos, kAxisZ * -4.0f, kHaloWorldSized, withAlpha(kOpaqueWhite, 100), 0.1f);
    // The loop counts with the global framecnt itself, so the draws see the frame number move on.
    for (framecnt = 0; framecnt < 6; ++framecnt) draw(kLayerFront);
    EXPECT_EQ(halos->particles[0].rgba.alpha, 255);
    EXPECT_EQ(halos->particles[1].rgba.alpha, 0);
}

TEST_F(EffectDrawing, ScorchMarksLieOnLevelGroundCoolFadeAndPushOutTheOldest) {
    spots_id = init_particle_inst({}, spotsCode, spot_drawcode, 2);
    Instance* spots = instanceAt(spots_id);
    // The pool holds two marks. The third burn pushes out the one at x = 1, and the one at x = 2
    // moves down to index 0.
    for (RwV3d at : {kAxisX, kAxisX * 2.0f, kAxisX * 3.0f}) {
        createBurn(at, kAxisY, nullptr, kBurnCools | kBurnFades, {8, 0, 0, 10}, 0.5f);
    }
    EXPECT_TRUE(isNear(spots->particles[0].pos, {2.0f, 0.002f, 0.0f}));
    const auto& corners = spots->triangles[0].vertices;
    EXPECT_NEAR(RwV3dDistance(corners[0].pos, corners[1].pos), 0.5f, 1e-4f);
    for (const RwIm3DVertex& corner : corners) EXPECT_NEAR(corner.pos.y, 0.002f, 1e-5f);

    // After 12 frames the colour has run out but both marks still count; the 13th frame removes
    // them.
    runObjects(12);
    EXPECT_EQ(corners[0].color, RwRGBA{});
    EXPECT_EQ(spots->numParticles, 2);
    runObjects();
    EXPECT_EQ(spots->numParticles, 0);
}

TEST_F(EffectDrawing, AScorchMarkOnASlopeHasItsCornersWhereTheyAreMeasured) {
    spots_id = init_particle_inst({}, spotsCode, spot_drawcode, 8);
    Instance* spots = instanceAt(spots_id);
    const RwV3d slope{0.3f, 1.0f, -0.7f};
    const RwV3d normal = unit(slope);
    const std::pair<RwV3d, float> burns[] = {
        {{1.3f, -0.2f, 5.7f}, 0.37f}, {{-12.6f, 3.1f, 0.9f}, 0.2f}, {{0.05f, 40.3f, -7.7f}, 1.9f}};
    for (int i = 0; i < std::ssize(burns); ++i) {
        RwV3d at = burns[i].first;
        const float size = burns[i].second;
        createBurn(at, slope, nullptr, kBurnCools, {255, 200, 100, 255}, size);
        const Particle& spot = spots->particles[i];
        // Rebuilds the mark's own axes: a level direction across the slope, turned about the
        // normal by the angle that the mark was given.
        const RwV3d right = transformVector(unit(cross(kAxisY, normal)), rotationMatrix(normal, spot.angle));
        const RwV3d up = cross(normal, right);
        const float h = 0.5f * size;
        // Each corner from the centre, one term at a time.
        const RwV3d corners[] = {spot.pos + up * (kApexDistance * h), spot.pos - up * (kBaseDistance * h) + right * h,
                                 spot.pos - up * (kBaseDistance * h) - right * h};
        for (int corner = 0; corner < 3; ++corner) {
            // The comparison is exact, with no tolerance, so merely regrouping the terms of the
            // corner sum can make it fail through rounding.
            EXPECT_EQ(spots->triangles[i].vertices[corner].pos, corners[corner]) << i << ", corner " << corner;
        }
    }
}

}  // namespace

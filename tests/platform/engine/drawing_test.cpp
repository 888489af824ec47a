// The drawing conventions, read back from the picture.
#include "platform/console/windowless.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_fixtures.h"
#include "platform/engine/immediate.h"
#include "platform/engine/light.h"
#include "platform/engine/skeleton.h"

namespace engine_test {
namespace {

using enum RwBlendFunction;
using Rgb = std::array<int, 3>;

constexpr RwRGBA kWhite{255, 255, 255, 255};
constexpr RwRGBA kRed{255, 0, 0, 255};
constexpr RwRGBA kGreen{0, 255, 0, 255};
constexpr RwRGBA kBlue{0, 0, 255, 255};
constexpr RwRGBA kBlack{0, 0, 0, 255};

// Each channel may be off by up to 3, which absorbs rounding in blending, fog and lighting: an
// expected 128 accepts 125 to 131.
MATCHER_P3(Shows, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 3 && std::abs(arg[1] - green) <= 3 && std::abs(arg[2] - blue) <= 3;
}

// Alpha is dropped here, so only the visible colour is compared.
auto shows(const RwRGBA& color) { return Shows(int{color.red}, int{color.green}, int{color.blue}); }

// A square that faces a camera at the origin.
std::vector<RwV3d> wall(float z, float half = 1.0f) {
    // Two triangles share the diagonal through (half, -half) and (-half, half). Both wind so that
    // the cross product of their edges points along -z, towards the camera; reversing the order
    // would turn them into back faces.
    return {{half, -half, z}, {-half, -half, z}, {-half, half, z}, {half, -half, z}, {-half, half, z}, {half, half, z}};
}

// Pixels run row by row from the top left. Nearest filtering keeps neighbouring texels from
// mixing, so a sampled pixel is exactly one of the given colours.
RwTexture* picture(int width, int height, std::vector<RwRGBA> pixels) {
    RwTexture* texture = RwTextureCreate("", {.width = width, .height = height, .pixels = std::move(pixels)});
    texture->filter = RwTextureFilter::Nearest;
    return texture;
}

void drawTriangles(const std::vector<RwV3d>& corners, const RwRGBA& color) {
    std::vector<RwIm3DVertex> vertices;
    vertices.reserve(corners.size());
    for (const RwV3d& corner : corners) vertices.push_back({corner, color});
    // No matrix is passed, so the corners count as world positions. A failed assertion leaves only
    // this helper, before anything is rendered.
    ASSERT_TRUE(RwIm3DTransform(vertices, nullptr, RwIm3DFormat::Colored));
    RwIm3DRenderPrimitive(RwPrimitive::TriList);
    RwIm3DEnd();
}

// The repeats value is the texture coordinate at the right and bottom edges, so 2 lays the texture
// twice each way, one copy per 320 by 240 pixels.
void fillScreen(const RwRGBA& color, float repeats = 1.0f) {
    const RwIm2DVertex corners[] = {{0, 0, color, 0, 0},
                                    {640, 0, color, repeats, 0},
                                    {0, 480, color, 0, repeats},
                                    {640, 480, color, repeats, repeats}};
    RwIm2DRenderPrimitive(RwPrimitive::TriStrip, corners);
}

// The camera is at the origin, looking along +z with a view window of 1.
class EngineDrawing : public testing::Test {
protected:
    // The camera and world already exist here, because the members are initialised when the
    // fixture is constructed. A fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(consoleStartWindowless({.draw = true}));
        camera->frame = RwFrameCreate();
        RpWorldAddCamera(world, camera);
    }

    // With std::nullopt nothing is cleared, so the scene is drawn over the colours and depths that
    // the previous call left.
    void draw(FunctionRef<void()> scene, std::optional<RwRGBA> background = kBlack) {
        if (background) RwCameraClear(camera, *background);
        ASSERT_TRUE(RwCameraBeginUpdate(camera));
        scene();
        RwCameraEndUpdate(camera);
        shot = consoleReadPicture();
    }

    void drawWorld() {
        draw([&] { RpWorldRender(world); });
    }

    // Rows count down from the top, three bytes a pixel. In a picture 640 wide the default pixel
    // starts at byte (240 * 640 + 320) * 3 = 461760.
    Rgb at(int x = 320, int y = 240) const {
        const std::uint8_t* pixel = &shot.rgb.at((y * shot.width + x) * 3);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // The new frame is unrotated, which leaves a light at the origin facing along +z until the
    // test turns it.
    RpLight* addLight(RpLightType type, const RwRGBAReal& color, unsigned flags) {
        RpLight* light = RpLightCreate(type);
        light->color = color;
        light->flags = flags;
        light->frame = RwFrameCreate();
        RpWorldAddLight(world, light);
        return light;
    }

    RwCamera* camera = RwCameraCreate();
    RpWorld* world = RpWorldCreate({});
    Screenshot shot;
};

TEST_F(EngineDrawing, PlusXIsLeftAndTheViewWindowSetsTheScale) {
    // On screen x is 320 - 320 * 1 / 2 = 160 and y is 240 - 240 * 0.5 / 2 = 180. The square
    // reaches only 8 pixels to each side, so the mirrored spot at 480 must stay black.
    placeAtomic(world, triangleSoup(wall(0, 0.05f)), translationMatrix({1, 0.5f, 2}));
    drawWorld();
    EXPECT_THAT(at(160, 180), shows(kWhite));
    EXPECT_THAT(at(480, 180), shows(kBlack));

    // Doubling the window's width halves the sideways offset from 160 to 80 pixels, and halving
    // its height doubles the upward one from 60 to 120.
    RwCameraSetViewWindow(camera, {2, 0.5f});
    drawWorld();
    EXPECT_THAT(at(240, 120), shows(kWhite));
}

TEST_F(EngineDrawing, BackFacesAreCulledInListsStripsAndFans) {
    const RwIm3DVertex square[] = {{{1, -1, 0}, kRed}, {{-1, -1, 0}, kRed}, {{-1, 1, 0}, kRed}, {{1, 1, 0}, kRed}};
    const RwMatrix front = translationMatrix({0, 0, 2});
    // The left matrix applies first: the square turns about its own centre and then moves to z =
    // 2. The other order would swing it behind the camera.
    const RwMatrix back = rotationMatrix(kAxisY, 180) * front;
    // The list ends with a triangle that names vertex 99 of 4, and the two good triangles must
    // show regardless. In a strip every second triangle winds the other way, so culling has to
    // allow for that.
    const std::pair<RwPrimitive, std::vector<RwImVertexIndex>> shapes[] = {
        {RwPrimitive::TriList, {0, 1, 2, 0, 2, 3, 0, 1, 99}},
        {RwPrimitive::TriStrip, {0, 1, 3, 2}},
        {RwPrimitive::TriFan, {0, 1, 2, 3}}};
    for (const auto& shape : shapes) {
        for (const auto& [matrix, cull, color] : {std::tuple{&front, RwCullMode::Back, kRed},
                                                  {&back, RwCullMode::Back, kBlack},
                                                  {&back, RwCullMode::None, kRed}}) {
            draw([&, matrix = matrix, cull = cull] {
                RwIm3DTransform(square, matrix);
                RwRenderStateSet(kStateCullMode, cull);
                RwIm3DRenderIndexedPrimitive(shape.first, shape.second);
            });
            // The pixels lie on either side of the square's diagonal, so each of its two triangles
            // is checked.
            for (const Rgb& pixel : {at(200, 240), at(440, 240)}) EXPECT_THAT(pixel, shows(color));
        }
    }
}

TEST_F(EngineDrawing, BlendFunctions) {
    // The source is (200, 0, 100) at alpha 128, about one half, over a grey of 100. SrcAlpha with
    // InvSrcAlpha gives red 100 + 50 = 150; DestColor with Zero gives 200 * 100 / 255 = 78. The
    // None pair expects the same colours as SrcAlpha with One, which is set just before it.
    const std::tuple<RwBlendFunction, RwBlendFunction, RwRGBA> cases[] = {
        {SrcAlpha, InvSrcAlpha, {150, 50, 100}}, {SrcAlpha, One, {200, 100, 150}}, {None, None, {200, 100, 150}},
        {Zero, InvSrcAlpha, {50, 50, 50}},       {DestColor, Zero, {78, 0, 39}},   {One, Zero, {200, 0, 100}}};
    for (const auto& [src, dest, expected] : cases) {
        RwRenderStateSetBlend(src, dest);
        draw([] { fillScreen({200, 0, 100, 128}); }, RwRGBA{100, 100, 100, 255});
        EXPECT_THAT(at(), shows(expected));
    }
}

TEST_F(EngineDrawing, DepthPassesWhenEqualAndIsWrittenWithoutTheTest) {
    // Green replaces red at the same depth because equal passes, while blue lies behind both and
    // fails.
    draw([] {
        drawTriangles(wall(2), kRed);
        drawTriangles(wall(2), kGreen);
        drawTriangles(wall(3), kBlue);
    });
    EXPECT_THAT(at(), shows(kGreen));

    // Green is drawn over the nearer red with the test off and still writes depth 3. The next red
    // then passes but writes nothing, so blue at 2.5 passes too; had red stored its 2, blue would
    // fail. White at 4 fails against the stored 3.
    draw([] {
        drawTriangles(wall(1), kRed);
        RwRenderStateSetDepth(false, true);
        drawTriangles(wall(3), kGreen);
        RwRenderStateSetDepth(true, false);
        drawTriangles(wall(2), kRed);
        drawTriangles(wall(2.5f), kBlue);
        drawTriangles(wall(4), kWhite);
    });
    EXPECT_THAT(at(), shows(kBlue));
}

TEST_F(EngineDrawing, FogIsLinearAndUpdatesWithOtherFarPlanesStillSort) {
    RwRenderStateSet(kStateFog, true);
    RwRenderStateSet(kStateFogColor, kBlue);
    camera->fogPlane = 2;
    camera->farPlane = 6;
    // Fog grows from the fog plane at 2 to the far plane at 6. A wall at 3 is a quarter of the
    // way, so red falls to 191 and blue rises to 64. A wall at 6.1 is past the far plane and is
    // not drawn at all, so it shows the background and not the fog colour.
    for (const auto& [z, color] : {std::pair{1.0f, kRed}, {3.0f, RwRGBA{191, 0, 64}}, {6.1f, kBlack}}) {
        draw([z = z] { drawTriangles(wall(z), kRed); });
        EXPECT_THAT(at(), shows(color));
    }

    RwRenderStateSet(kStateFog, false);
    draw([] { drawTriangles(wall(5), kRed); });
    // The second wall is drawn without clearing and with another far plane. Depth scaled to the
    // far plane would rank 5 of 6 behind 5.1 of 100 and let green win at the centre. Pixel 200
    // lies outside the small red wall but inside the wider green one.
    camera->farPlane = 100;
    draw([] { drawTriangles(wall(5.1f, 3), kGreen); }, std::nullopt);
    EXPECT_THAT(at(), shows(kRed));
    EXPECT_THAT(at(200, 240), shows(kGreen));
}

TEST_F(EngineDrawing, TheAlphaTestIsGreaterAndDecidesDepthOnlyAfterTexturing) {
    RwRenderStateSet(kStateAlphaTestRef, 150);
    // Alpha 151 beats the reference 150, so red is blended and its depth hides green. Alpha 150
    // fails and leaves no depth, so green shows. With depth decided before texturing, the rejected
    // wall still stores its depth, and neither wall is seen.
    const std::tuple<int, bool, RwRGBA> cases[] = {
        {151, false, {151, 0, 0}}, {150, false, kGreen}, {150, true, kBlack}};
    for (const auto& [alpha, zFirst, color] : cases) {
        RwRenderStateSet(kStateZBeforeTexture, zFirst);
        draw([alpha = alpha] {
            drawTriangles(wall(2), {255, 0, 0, static_cast<std::uint8_t>(alpha)});
            drawTriangles(wall(3), kGreen);
        });
        EXPECT_THAT(at(), shows(color));
    }
}

TEST_F(EngineDrawing, TexturesStartAtTheTopAndWrapOrClamp) {
    RwTexture* texture = picture(2, 2, {kRed, kGreen, kBlue, kWhite});
    RwRenderStateSet(kStateTexture, texture);
    RwRenderStateSet(kStateTextureFilter, RwTextureFilter::Nearest);
    // Two repeats make each texel 160 by 120 pixels. Row 130 therefore falls in the lower row of
    // texels, and column 330 is 10 pixels into the second copy.
    draw([] { fillScreen(kWhite, 2); });
    EXPECT_THAT(at(10, 10), shows(kRed));
    EXPECT_THAT(at(10, 130), shows(kBlue));
    EXPECT_THAT(at(330, 10), shows(kRed));

    // Clamping holds column 330 at the texture's right edge, so it shows the top right texel,
    // green, instead of starting again at red.
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
    draw([&] {
        fillScreen(kWhite, 2);
        RwTextureDestroy(texture);  // while its draw is still waiting
    });
    EXPECT_THAT(at(330, 10), shows(kGreen));
    EXPECT_EQ(RwRenderStateGet(kStateTexture), nullptr);
}

TEST_F(EngineDrawing, PaletteEditsShow) {
    // The single pixel holds index 3 into a palette of 256 red entries, so an edit to entry 3
    // alone decides what is seen.
    RwTexture* texture = RwTextureCreate("", {1, 1, std::vector(256, kRed), {3}});
    RwRenderStateSet(kStateTexture, texture);
    draw([] { fillScreen(kWhite); });
    EXPECT_THAT(at(), shows(kRed));
    RwTextureLockPalette(texture)[3].alpha = 0;
    // The texture has been drawn once already, so this fails if the earlier palette is still used.
    // The pixel is now fully transparent and must let the blue background through.
    draw([] { fillScreen(kWhite); }, kBlue);
    EXPECT_THAT(at(), shows(kBlue));
}

TEST_F(EngineDrawing, AClosedLineStripCoversEachOfItsPixelsOnce) {
    // Half-transparent red over black gives 128 where a pixel is covered once and about 192 where
    // it is covered twice, so a corner drawn by both of its lines would stand out.
    constexpr RwRGBA kHalfRed{255, 0, 0, 128};
    const RwIm2DVertex corners[] = {{10, 10, kHalfRed}, {20, 10, kHalfRed}, {20, 20, kHalfRed}, {10, 20, kHalfRed}};
    const RwImVertexIndex order[] = {0, 1, 2, 3, 0};
    draw([&] { RwIm2DRenderIndexedPrimitive(RwPrimitive::LineStrip, corners, order); });
    for (int y = 8; y < 23; ++y) {
        for (int x = 8; x < 23; ++x) {
            // The larger of the two distances from (15, 15) is 5 exactly on the outline from 10 to
            // 20. The loops add a margin of two pixels on each side to catch overshoot.
            const bool onLine = std::max(std::abs(x - 15), std::abs(y - 15)) == 5;
            ASSERT_THAT(at(x, y), Shows(onLine ? 128 : 0, 0, 0)) << x << ", " << y;
        }
    }
}

TEST_F(EngineDrawing, LightsFallOnWhatTheirFlagsName) {
    // This wall fills the view, so a pixel away from the centre shows the world's own geometry and
    // not the model.
    world = RpWorldCreateFromGeometry(triangleSoup(wall(4, 4), kGeometryPrelit));
    world->flags |= kWorldLight;
    RpWorldAddCamera(world, camera);
    std::ranges::fill(world->sectors[0].geometry->colors, RwRGBA{0, 0, 40, 255});
    const auto model = triangleSoup(wall(0, 0.01f), kGeometryLight);
    placeAtomic(world, model, scaleMatrix(uniform(10)) * translationMatrix({0, 0, 2}));

    addLight(RpLightType::Ambient, {0.2f, 0, 0}, kLightAtomics);
    addLight(RpLightType::Ambient, {0, 0.4f, 0}, kLightWorld);
    RpLight* sun = addLight(RpLightType::Directional, {0, 1, 0}, kLightAtomics);
    // The light meets the model's normal at 60 degrees, and cos 60 = 0.5 gives green 128. The
    // model's scale of 10 must not change that.
    RwFrameRotate(sun->frame, kAxisY, 60, RwCombine::Replace);
    drawWorld();
    EXPECT_THAT(at(), Shows(51, 128, 0));
    EXPECT_THAT(at(100, 100), Shows(0, 102, 40));

    sun->flags = 0;
    // The model is 2 away from a light of radius 4, so half the blue remains: 127. The material
    // has no red, yet the ambient 51 stays, because the geometry's flags do not ask for the
    // material colour.
    RpLightSetRadius(addLight(RpLightType::Point, {0, 0, 1}, kLightAtomics), 4);
    model->materials[0]->color = {0, 255, 255, 255};
    drawWorld();
    EXPECT_THAT(at(), Shows(51, 0, 127));

    // Assigning, not adding, the flag also drops kGeometryLight, so the plain material colour
    // shows without any light.
    model->flags = kGeometryModulateMaterialColor;
    drawWorld();
    EXPECT_THAT(at(), Shows(0, 255, 255));
}

TEST_F(EngineDrawing, GeometryEditsShowWhileLockedAndFlagsDecideWhatTheWorldDraws) {
    const auto geometry = triangleSoup(wall(2), kGeometryPrelit);
    RpAtomic* atomic = placeAtomic(world, geometry);
    drawWorld();
    RpGeometryLock(geometry);
    // The geometry was drawn before these edits and is never unlocked, so every draw has to pick
    // up the current colours.
    for (const RwRGBA& color : {kRed, kGreen}) {
        std::ranges::fill(geometry->colors, color);
        drawWorld();
        EXPECT_THAT(at(), shows(color));
    }

    // Without its render flag the atomic is passed over by the world, but a direct RpAtomicRender
    // still draws it.
    atomic->flags = kAtomicCollisionTest;
    drawWorld();
    EXPECT_THAT(at(), shows(kBlack));
    draw([&] { RpAtomicRender(atomic); });
    EXPECT_THAT(at(), shows(kGreen));

    // The vertices stay at z = 2, but a sphere wholly behind the camera is enough to skip the
    // atomic. The atomic's own radius of 100 then replaces the geometry's 1 and reaches into view.
    geometry->boundingSphere = {{0, 0, -5}, 1};
    draw([&] { RpAtomicRender(atomic); });
    EXPECT_THAT(at(), shows(kBlack));
    atomic->boundingRadius = 100;
    draw([&] { RpAtomicRender(atomic); });
    EXPECT_THAT(at(), shows(kGreen));
}

TEST_F(EngineDrawing, EachCloneIsSkinnedByItsOwnEditedMatrices) {
    // Modelled behind the camera: only the bones bring it into view.
    const auto geometry = triangleSoup(wall(-5, 0.05f));
    // Every vertex is shared half and half by bones 0 and 1. The two skin matrices cancel the -5
    // of the model, leaving the bones to place it.
    geometry->skin = {std::vector(6, RpSkinWeights{{0, 1}, {0.5f, 0.5f}}),
                      {translationMatrix({0, 0, 5}), translationMatrix({0, 0, 5})}};
    const int parents[] = {-1, 0};
    const RpHAnimKey rest[] = {{.translation = {0, 0, 2}}, {}};
    for (float x : {2.0f, -1.0f}) {
        RpHAnimHierarchy* skeleton = RpHAnimSkeletonCreate(parents, rest)->hierarchy;
        // Only bone 1 moves, so half of x reaches the vertices: 2 becomes 1, at column 320 - 160 =
        // 160, and -1 becomes -0.5, at column 320 + 80 = 400. The matrix is edited directly and
        // must be used as it stands.
        skeleton->matrices[1].pos.x = x;
        RpSkinAtomicSetHAnimHierarchy(placeAtomic(world, geometry), skeleton);
    }
    drawWorld();
    EXPECT_THAT(at(160, 240), shows(kWhite));
    EXPECT_THAT(at(400, 240), shows(kWhite));
    EXPECT_THAT(at(), shows(kBlack));
}

TEST_F(EngineDrawing, TheEnvironmentMapIsAddedWhereTheNormalPoints) {
    const auto geometry = triangleSoup(wall(2));
    std::ranges::fill(geometry->normals, unit({0, 1, -1}));
    geometry->materials[0]->texture = picture(1, 1, {kRed});
    // The normal leans upwards and so picks the map's upper, green pixel. Half of it, 128, is
    // added to the red base texture, which keeps its full 255.
    geometry->materials[0]->envMap = {Ref(picture(1, 2, {kGreen, kBlue})), camera->frame, 0.5f};
    placeAtomic(world, geometry)->materialEffects = true;
    drawWorld();
    EXPECT_THAT(at(), Shows(255, 128, 0));
}

TEST_F(EngineDrawing, WithSubmissionOffCallsSucceedAndNothingIsDrawn) {
    placeAtomic(world, triangleSoup(wall(2)));
    // This blue picture is made while submission is still on. The later draw would clear to black,
    // so blue at the end shows that even the clear was withheld.
    draw([] {}, kBlue);
    RwEngineSetSubmission(false);
    draw([&] {
        RpWorldRender(world);
        drawTriangles(wall(1), kRed);
        fillScreen(kGreen);
    });
    EXPECT_THAT(at(), shows(kBlue));
}

}  // namespace
}  // namespace engine_test

/*
 * Checks the small helpers between the game and its engine: path clean-up and the texture path,
 * turning a frame along a direction, measuring an atomic and adding it to a world, and the game
 * clock. Each test builds what it needs by hand, without a disc or a stage.
 */
#include "frame/engine_utils.h"

#include <gtest/gtest.h>

#include "frame/clock.h"
#include "frame/skeleton.h"
#include "platform/engine/world.h"

namespace {

TEST(EngineUtils, NormalisesPaths) {
    EXPECT_EQ(RsPathnameCreate("./a\\b:c"), "a/b/c");
    EXPECT_EQ(RsPathnameCreate("../a"), "./a");

    const std::string_view cases[][3] = {{"models/house/a.dff", "textures", "models/house/textures/"},
                                         {"models\\a.dff", "", "models/"},
                                         {"a", "textures", "a/textures/"}};
    // A model path without a folder, as in the last case, is itself taken as the folder.
    for (const auto& [model, subFolder, expected] : cases) {
        _setTexturePath(model, subFolder);
        EXPECT_EQ(RwImageGetPath(), expected);
    }
}

TEST(EngineUtils, LooksAlongAnyDirection) {
    const struct {
        // Looking straight up, Y cannot also be the up axis, so -Z takes its place. A zero
        // direction falls back to looking along Z.
        RwV3d direction, at, up;
    } cases[] = {
        {{0, 0, 1}, kAxisZ, kAxisY},   {{0, 1, 0}, kAxisY, -kAxisZ},  {{3, 0, 0}, kAxisX, kAxisY},
        {{0, 0, -1}, -kAxisZ, kAxisY}, {{0, 0, -3}, -kAxisZ, kAxisY}, {{0, 0, 0}, kAxisZ, kAxisY},
    };
    RwFrame frame;
    for (const auto& [direction, at, up] : cases) {
        RwFrameLookAt(&frame, {1, 2, 3}, direction);
        EXPECT_LT(distanceSquared(frame.matrix.at, at), 1e-10f);
        EXPECT_LT(distanceSquared(frame.matrix.up, up), 1e-10f);
        EXPECT_LT(distanceSquared(frame.matrix.right, cross(up, at)), 1e-10f);
        EXPECT_EQ(frame.matrix.pos, (RwV3d{1, 2, 3}));
    }
}

TEST(EngineUtils, MeasuresAnAtomicAndAddsItAtTheWorldsOrigin) {
    RpWorld* world = RpWorldCreate({uniform(1), uniform(-1)});
    world->origin = {5, 0, 0};
    RpAtomic* atomic = RpAtomicCreate();
    atomic->geometry = Ref<RpGeometry>::adopt(RpGeometryCreate(3, 0));
    atomic->geometry->vertices = {{1, 5, -3}, {2, 4, -1}, {3, 6, -2}};
    RwBBox box;
    AtomicGetBBox(atomic, box);
    // Every z is negative, so a box grown from zero would wrongly reach z = 0.
    EXPECT_EQ(box.sup, (RwV3d{3, 6, -1}));
    EXPECT_EQ(box.inf, (RwV3d{1, 4, -3}));

    // Without a frame there is nothing to place at the world's origin, so the atomic is refused.
    EXPECT_FALSE(WorldAddAtomic(world, atomic));
    atomic->frame = Ref<RwFrame>::adopt(RwFrameCreate());
    EXPECT_TRUE(WorldAddAtomic(world, atomic));
    EXPECT_EQ(atomic->world, world);
    EXPECT_EQ(atomic->frame->matrix.pos, world->origin);
    RpAtomicDestroy(atomic);
    RpWorldDestroy(world);
}

TEST(Clock, TicksEvenlyHoweverLongTheGameRuns) {
    // From 2^28 on, neighbouring floats are 32 apart, so a clock kept in a float would lose a step
    // of 16. The last start wraps past zero, where the unsigned difference is still 16.
    for (const std::uint32_t start : {0u, 1u << 23, 1u << 28, 1u << 29, UINT32_MAX}) {
        CurrentTime = LastTime = start;
        advanceClock();
        EXPECT_EQ(CurrentTime - start, 16u);
        EXPECT_EQ(secondsPassed, 0.016f);
    }
}

}  // namespace

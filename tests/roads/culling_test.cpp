// What lies out of view is not drawn.
#include <gtest/gtest.h>

#include "frame/level_request.h"
#include "support/road.h"
#include "worlds/house/portal.h"

namespace {

// Its sheet is a grid of nearly two thousand triangles, drawn only while it passes the view test.
TEST(Roads, TheLookingGlassIsDrawnOnlyInView) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kKnightsLevel));
    ASSERT_TRUE(road.readOn());
    const Instance* glass = objectRunning(portalCode);
    ASSERT_TRUE(glass);
    const RwV3d before = glass->pos + RwV3d{1.5f, 0.0f, 0.0f};

    road.aim(before, glass->pos);
    road.wait(30);
    road.look("looking-glass-faced");
    EXPECT_TRUE(glass->visible) << "facing it";

    road.aim(before, before + (before - glass->pos));
    road.wait(30);
    road.look("looking-glass-behind");
    EXPECT_GT(glass->camDist, 1.5f * glass->radius);
    EXPECT_FALSE(glass->visible) << "with his back to it";
}

}  // namespace

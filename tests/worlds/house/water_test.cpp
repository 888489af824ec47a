#include "worlds/house/water.h"

#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "support/object_stage.h"

namespace {

using Water = ObjectStage;

}  // namespace

// A model may hold a vertex that no triangle uses. It has no neighbours to take the mean of.
TEST_F(Water, AVertexOfNoTriangleStaysAtRest) {
    open();
    Instance* pond = place({0, 0, 2});
    RpGeometry& geometry = *geometryOf(pond);
    constexpr RwV3d kLoner{0.5f, 1.0f, 0.0f};
    geometry.vertices.push_back(kLoner);
    geometry.normals.push_back(kAxisZ);
    geometry.colors.emplace_back();
    geometry.texCoords.emplace_back();
    instSetup_waterEffect(pond->index);
    runFrames(4);
    EXPECT_EQ(geometry.vertices.back(), kLoner);
}

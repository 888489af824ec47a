#include "worlds/spirit/ship/cloth.h"

#include <cmath>

#include "fx/draw/special.h"
#include "support/object_stage.h"

namespace {

using Cloth = ObjectStage;

}  // namespace

// Placed at a scale of 0, every point of a sail lies on every other.
TEST_F(Cloth, ASailOfNoSizeHangsWhereItWasPlaced) {
    open();
    Instance* sail = place({0, 1, 2});
    instSetup_FlapSail(sail->index, 0.0f, 0.0f);
    runFrames(4);
    for (const RwIm3DVertex& vertex : record<ClothGrid>(sail).vertices) {
        EXPECT_TRUE(std::isfinite(vertex.pos.x) && std::isfinite(vertex.pos.y) && std::isfinite(vertex.pos.z));
    }
    EXPECT_TRUE(isNear(record<ClothGrid>(sail).vertices[0].pos, {0, 1, 2}));
}

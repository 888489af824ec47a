// The factory's dressing on a bare stage.
#include <array>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/electric_chain.h"
#include "script/particles.h"
#include "support/object_stage.h"
#include "worlds/factory/jacobs_ladder.h"

namespace {

using FactoryDressing = ObjectStage;

// Each inner point of a ladder's arc is shaken by four draws: its distance first, then the three of its direction.
TEST_F(FactoryDressing, ALadderShakesEachPointOfItsArcByADistanceDrawnBeforeItsDirection) {
    open();
    constexpr int kPoints = 17;
    // Both ends at the origin, so that a point's place is its shake alone.
    Instance* arc = instanceAt(gen_arc({}, {}, kPoints, {160, 160, 255, 255}, false, 0.01f));
    ASSERT_NE(arc, nullptr);
    randSeed(1);
    std::array<float, 4 * (kPoints - 2) + 1> draws{};
    for (float& draw : draws) draw = randOneNew();
    randSeed(1);
    jLadderArcCode(arc);

    for (int i = 1; i < kPoints - 1; ++i) {
        const float* draw = &draws[4 * (i - 1)];
        const RwV3d shake = arc->particles[i].pos;
        const RwV3d direction{2.0f * draw[1] - 1.0f, 2.0f * draw[2] - 1.0f, 2.0f * draw[3] - 1.0f};
        EXPECT_NEAR(RwV3dLength(shake), 0.9f * 0.0075f * draw[0], 1e-8f) << i;
        EXPECT_TRUE(isNear(unit(shake), unit(direction), 1e-5f)) << i;
    }
    EXPECT_EQ(randOneNew(), draws.back()) << "four draws a point and no more";
}

}  // namespace

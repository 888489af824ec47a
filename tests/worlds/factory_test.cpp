// The factory's dressing on a bare stage.
#include <array>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/electric_chain.h"
#include "platform/engine/frame.h"
#include "platform/engine/matrix.h"
#include "platform/engine/skeleton.h"
#include "script/particles.h"
#include "support/object_stage.h"
#include "worlds/factory/jacobs_ladder.h"
#include "worlds/factory/surface_electricity.h"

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

// Each spark leaves its bone at a quarter of the bone's length from its parent; a root is measured from the top of
// the skeleton, which here stands a little above the model's own origin.
TEST_F(FactoryDressing, SparksStandOffABoneByAQuarterOfItsLength) {
    open();
    Instance* owner = place({0, 0, 2});
    const std::array parents{-1, 0};
    const std::array rest{RpHAnimKey{.translation = {0, 0.8f, 0}}, RpHAnimKey{.translation = {0.4f, 0, 0}}};
    RwFrame* top = RpHAnimSkeletonCreate(parents, rest, translationMatrix({0, 0.1f, 0}));
    ASSERT_NE(top, nullptr);
    owner->hierarchy = top->hierarchy;

    for (const auto& [bone, thickness] : {std::pair{0, 0.2f}, {1, 0.1f}}) {
        const std::array bones{bone};
        createSurfaceElectricity(owner, bones, bones);
        Instance* sparks = objectList;  // the newest
        ASSERT_EQ(sparks->code, surfaceElectricityCode);
        surfaceElectricityCode(sparks);
        const RwV3d joint = transformPoint(owner->hierarchy->matrices[bone].pos, owner->frame->matrix);
        int arcs = 0;
        for (const std::span<Particle> arc : liveGroups(sparks)) {
            EXPECT_NEAR(RwV3dDistance(arc[0].pos, joint), thickness, 1e-6f) << bone;
            ++arcs;
        }
        EXPECT_EQ(arcs, 3);
        del_inst(sparks);
        delete_objects();
    }
    owner->hierarchy = nullptr;
    RwFrameDestroyHierarchy(top);
}

}  // namespace

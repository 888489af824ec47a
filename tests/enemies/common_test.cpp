#include "enemies/common/bone_tilt.h"

#include <vector>

#include "platform/engine/skeleton.h"
#include "support/test_world.h"

namespace {

class BoneTilt : public TestWorld {
protected:
    BoneTilt() { g_objTOC.reserve(kMaxInstances); }  // instances point into their types' entries

    // A chain of bones, each the child of the one before.
    static Instance* makeChain(int bones) {
        const int type = makeType(InstanceKind::Animated, wallAtZ(0.0f, 0.05f));
        std::vector<int> parents(bones);
        for (int i = 0; i < bones; ++i) parents[i] = i - 1;
        RwFrameAddChild(g_objTOC[type].clump->frame, RpHAnimSkeletonCreate(parents, std::vector<RpHAnimKey>(bones)));
        g_objTOC[type].animInfo.emplace();
        return instanceAt(init_inst({}, type, InstanceKind::Animated, nullptr));
    }
};

}  // namespace

TEST_F(BoneTilt, TiltsANodeAndWhatHangsFromItButNoNodeBeyondTheSkeleton) {
    Instance* chain = makeChain(3);
    const std::vector<RwMatrix> rest = chain->hierarchy->matrices;
    rotObjBoneTowardPoint(chain, 1, kAxisX, kAxisY);
    EXPECT_EQ(chain->hierarchy->matrices[0], rest[0]);
    EXPECT_NE(chain->hierarchy->matrices[1], rest[1]);
    EXPECT_NE(chain->hierarchy->matrices[2], rest[2]);

    // The node's own matrix, and all of a skeleton's, are kept for at most as many bones as a model may have.
    const struct {
        int bones;
        int node;
    } beyond[] = {{kMaxBones + 1, 0}, {3, kMaxBones}, {3, -1}};
    for (const auto& [bones, node] : beyond) {
        Instance* self = makeChain(bones);
        const std::vector<RwMatrix> before = self->hierarchy->matrices;
        rotObjBoneTowardPoint(self, node, kAxisX, kAxisY);
        EXPECT_EQ(self->hierarchy->matrices, before) << bones << " bones, node " << node;
    }
}

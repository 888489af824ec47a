// Maths, frames, lifetimes and skeletons.
#include <cmath>
#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/engine_fixtures.h"
#include "platform/engine/light.h"
#include "platform/engine/skeleton.h"

namespace engine_test {
namespace {

using enum RwCombine;
using testing::ElementsAre;

// The nearest float to 1/60, slightly more than the true value, so sums of many steps drift.
constexpr float kStep = 0.016666668f;

TEST(EngineMaths, YawAndConcatenationFollowTheConventions) {
    // The axis is three units long; only its direction may count. A yaw of 30 degrees turns the at
    // axis to (sin 30, 0, cos 30).
    const RwMatrix yaw = rotationMatrix(kAxisY * 3.0f, 30.0f);
    EXPECT_THAT(yaw.at, isAt(0.5f, 0, std::sqrt(0.75f)));
    EXPECT_THAT(yaw.right, IsAt(cross(yaw.up, yaw.at)));

    RwMatrix pre = translationMatrix({0, 0, 2});
    RwMatrix post = pre;
    // PreConcat turns before the existing move, so the position stays. PostConcat turns after it
    // and swings (0, 0, 2) round to (2, 0, 0).
    RwMatrixRotate(pre, kAxisY, 90, PreConcat);
    RwMatrixRotate(post, kAxisY, 90, PostConcat);
    EXPECT_THAT(pre.pos, isAt(0, 0, 2));
    EXPECT_THAT(post.pos, isAt(2, 0, 0));
    // The move happens in the turned axes, where z points along the world's x.
    RwMatrixTranslate(pre, kAxisZ, PreConcat);
    EXPECT_THAT(pre.pos, isAt(1, 0, 2));
}

TEST(EngineMaths, InversionSurvivesSkewMirrorsAndZeroScale) {
    // The axes are skewed and their determinant is negative, -0.65, so this matrix also mirrors.
    const RwMatrix odd{{-2, 0, 0.5f}, {0.3f, 0.1f, 0}, {0, 1, 4}, {1, 2, 3}};
    EXPECT_THAT(transformPoint({4, 5, 6}, odd * RwMatrixInvert(odd)), isAt(4, 5, 6));
    // Its y axis has no length, so it has no true inverse. Its own position must still map back to
    // the origin, and orthonormalising must still give a proper rotation, even from an all-zero
    // scale.
    const RwMatrix flat = scaleMatrix({1, 0, 1}) * translationMatrix({1, 2, 3});
    EXPECT_THAT(transformPoint({1, 2, 3}, RwMatrixInvert(flat)), isAt(0, 0, 0));
    for (const RwMatrix& m : {odd, flat, scaleMatrix({})}) EXPECT_NEAR(determinant(RwMatrixOrthoNormalize(m)), 1, 1e-5);
}

TEST(EngineFrames, ChildrenFollowAndClonesAreIndependent) {
    RwFrame* parent = RwFrameCreate();
    RwFrame* child = RwFrameCreate();
    EXPECT_EQ(child->pluginWord, -1);
    child->pluginWord = 7;
    child->matrix.pos = kAxisZ;
    RwFrameAddChild(parent, child);
    RwFrameAddChild(child, parent);  // refused
    // Cloned before the parent turns, so the clone's child must stay at (0, 0, 1).
    RwFrame* clone = RwFrameCloneHierarchy(parent);

    RwFrameRotate(parent, kAxisY, 90, Replace);
    EXPECT_THAT(RwFrameGetLTM(child).pos, isAt(1, 0, 0));
    EXPECT_THAT(RwFrameGetLTM(clone->child).pos, isAt(0, 0, 1));
    EXPECT_EQ(clone->child->pluginWord, 7);

    // Only the parent goes. The child survives without it, and its world position falls back to
    // its own matrix.
    RwFrameDestroy(parent);
    EXPECT_THAT(RwFrameGetLTM(child).pos, isAt(0, 0, 1));
}

int blocksOut = 0;
bool memoryFull = false;

constexpr RwMemoryFunctions kCountedMemory{
    [](std::size_t size) { return memoryFull ? nullptr : (++blocksOut, std::malloc(size)); },
    [](void* block) { --blocksOut, std::free(block); },
};

// 0 -> {1 -> {2, 3}, 4}, each bone a unit above its parent.
RwFrame* makeSkeleton() {
    const int parents[] = {-1, 0, 1, 1, 0};
    return RpHAnimSkeletonCreate(parents, std::vector(5, RpHAnimKey{.translation = kAxisY}));
}

// The root slides one unit along x and turns a third of a circle about y.
RpHAnimAnimation* makeClip(float duration = 1.0f) {
    RpHAnimAnimation* clip = RpHAnimAnimationCreate(1, 2, duration);
    clip->pose(1)[0] = {{0, std::sqrt(0.75f), 0, 0.5f}, kAxisX};
    return clip;
}

TEST(EngineMemory, AModelMayGoBeforeItsInstancesAndEverythingIsGivenBack) {
    ASSERT_TRUE(RwEngineInit(&kCountedMemory, 0, 0));
    RpWorld* world = RpWorldCreate({});
    RpClump* model = RpClumpCreate();
    model->frame = RwFrameCreate();
    RwFrameAddChild(model->frame, makeSkeleton());
    RpClumpAddAtomic(model, RpAtomicCreate());
    model->atomics[0]->geometry = triangleSoup({{}, kAxisX, kAxisY});
    RwTexDictionary* dictionary = RwTexDictionaryCreate();
    RwTexDictionaryAddTexture(dictionary, RwTextureCreate("skin", {}));
    model->atomics[0]->geometry->materials[0]->texture = dictionary->textures[0];
    RpHAnimAnimation* clip = makeClip();

    RpAtomic* instance = RpAtomicClone(model->atomics[0]);
    RwFrame* bones = RwFrameCloneHierarchy(model->frame->child);
    RpSkinAtomicSetHAnimHierarchy(instance, bones->hierarchy);
    RpHAnimHierarchySetCurrentAnim(bones->hierarchy, clip);
    RpWorldAddAtomic(world, instance);

    RpClumpDestroy(model);
    RpHAnimAnimationDestroy(clip);
    RwTexDictionaryDestroy(dictionary);
    RpWorldDestroy(world);
    RwFreeListPurgeAllFreeLists();
    RpHAnimHierarchyAddAnimTime(bones->hierarchy, 0.5f);
    EXPECT_THAT(bones->hierarchy->pose[0].translation, isAt(0.5f, 0, 0));
    EXPECT_EQ(instance->geometry->materials[0]->texture->name, "skin");
    EXPECT_EQ(instance->world, nullptr);
    EXPECT_GT(blocksOut, 0);

    RpHAnimHierarchyDestroy(bones->hierarchy);
    RwFrameDestroyHierarchy(bones);
    RpAtomicDestroy(instance);
    RwFreeListPurgeAllFreeLists();
    EXPECT_EQ(blocksOut, 0);

    memoryFull = true;
    EXPECT_EQ(makeSkeleton(), nullptr);
    EXPECT_EQ(RpWorldCreate({}), nullptr);
}

TEST(EngineMemory, TheArenaKeepsToItsBudget) {
    RwResourcesSetArenaSize(100);
    void* first = RwResourcesAllocate(60);
    EXPECT_EQ(RwResourcesAllocate(41), nullptr);
    EXPECT_NE(RwResourcesAllocate(40), nullptr);
    RwResourcesFree(first);
    EXPECT_NE(RwResourcesAllocate(60), nullptr);
    RwResourcesEmptyArena();
    EXPECT_NE(RwResourcesAllocate(100), nullptr);
    RwResourcesEmptyArena();
}

TEST(EngineStart, AFailedPluginClosesTheOnesBeforeIt) {
    static int open = 0;
    EXPECT_FALSE(RpWorldPluginAttach());
    ASSERT_TRUE(RwEngineInit(nullptr, 0, 0));
    RwEngineRegisterPlugin([] { return ++open > 0; }, [] { --open; });
    RwEngineRegisterPlugin([] { return false; }, [] { open = 99; });
    EXPECT_FALSE(RwEngineOpen());
    EXPECT_EQ(open, 0);
    EXPECT_FALSE(RwEngineStart());
    EXPECT_TRUE(RwEngineTerm());
}

TEST(EngineSkeleton, FlagsSpellOutTheTreeAndMatricesStartValid) {
    const RpHAnimHierarchy* skeleton = RwFrameCloneHierarchy(makeSkeleton())->hierarchy;
    std::vector<unsigned> flags;
    for (const RpHAnimNode& node : skeleton->nodes) flags.push_back(node.flags);
    EXPECT_THAT(flags, ElementsAre(0, 2, 3, 1, 1));
    EXPECT_THAT(skeleton->matrices[3].pos, isAt(0, 3, 0));
}

TEST(EngineSkeleton, AttachedFramesFollowTheBoneAndKeepEdits) {
    RpHAnimHierarchy* skeleton = RwFrameCloneHierarchy(makeSkeleton())->hierarchy;
    RwFrame* hand = RpHAnimHierarchyAttachFrameIndex(skeleton, 4);
    EXPECT_EQ(hand->boneIndex, 4);
    EXPECT_EQ(RpHAnimHierarchyAttachFrameIndex(skeleton, 4), hand);
    EXPECT_EQ(RpHAnimHierarchyAttachFrameIndex(skeleton, 5), nullptr);
    RwFrame* prop = RwFrameCreate();
    prop->matrix.pos = kAxisZ;
    RwFrameAddChild(hand, prop);

    RpHAnimHierarchySetCurrentAnim(skeleton, makeClip());
    RpHAnimHierarchyAddAnimTime(skeleton, 0.25f);
    RpHAnimHierarchyUpdateMatrices(skeleton);
    EXPECT_THAT(RwFrameGetLTM(prop).pos, isAt(0.25f + 0.5f, 1, std::sqrt(0.75f)));  // turned by exactly 30 degrees

    RpHAnimHierarchySetNodeMatrix(skeleton, 4, translationMatrix({9, 9, 9}));
    EXPECT_THAT(RwFrameGetLTM(hand).pos, isAt(9, 9, 9));
}

TEST(EngineSkeleton, ClipsEndOnTheirExactFrame) {
    RpHAnimHierarchy* skeleton = makeSkeleton()->hierarchy;
    int ends = 0;
    const auto hold = +[](RpHAnimHierarchy* looped, int* count) {
        ++*count;
        RpHAnimHierarchySetCurrentAnimTime(looped, looped->duration() - 0.001f);
    };
    RpHAnimHierarchySetLoopCallback(skeleton, hold, &ends);
    for (int frames = 1; frames <= 600; ++frames) {
        RpHAnimHierarchySetCurrentAnim(skeleton,
                                       Ref<RpHAnimAnimation>::adopt(makeClip(static_cast<float>(frames) / 60.0f)));
        int steps = 0;
        for (ends = 0; ends == 0 && steps < 1000; ++steps) RpHAnimHierarchyAddAnimTime(skeleton, kStep);
        ASSERT_EQ(steps, frames);
    }
    EXPECT_THAT(skeleton->pose[0].translation, isAt(1, 0, 0));
}

TEST(EngineSkeleton, TimeWrapsBothWays) {
    RpHAnimHierarchy* skeleton = makeSkeleton()->hierarchy;
    RpHAnimHierarchySetCurrentAnim(skeleton, makeClip());
    for (auto [step, expected] :
         {std::pair{7.25f, 0.25f}, {0.0f, 0.25f}, {-0.5f, 0.75f}, {NAN, 0.75f}, {0.25f, 0.0f}}) {
        RpHAnimHierarchyAddAnimTime(skeleton, step);
        EXPECT_FLOAT_EQ(skeleton->time(), expected);
        EXPECT_THAT(skeleton->pose[0].translation, isAt(expected, 0, 0));
    }
    RpHAnimHierarchySetCurrentAnim(skeleton, makeClip(0.0f));
    RpHAnimHierarchyAddAnimTime(skeleton, kStep);
    EXPECT_EQ(skeleton->time(), 0.0f);
}

}  // namespace
}  // namespace engine_test

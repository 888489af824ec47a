// Skeletons, the clips that they play, and the skins that follow them.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/frame.h"

inline constexpr int kMaxBones = 64;

struct RtQuat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

// One bone's place relative to its parent.
struct RpHAnimKey {
    RtQuat rotation;
    RwV3d translation;
    RwV3d scale{1.0f, 1.0f, 1.0f};
};

RwMatrix RpHAnimKeyToMatrix(const RpHAnimKey& key);
// From a at t = 0 to b at t = 1, turning the short way.
RpHAnimKey RpHAnimKeyInterpolate(const RpHAnimKey& a, const RpHAnimKey& b, float t);

// A clip: a row of poses in time, each with a key for every node.
struct RpHAnimAnimation : RwShared {
    float duration = 0.0f;  // seconds
    int numNodes = 0;
    std::vector<float> times;  // of the poses, rising from 0
    std::vector<RpHAnimKey> keys;

    std::span<RpHAnimKey> pose(int index) { return std::span(keys).subspan(index * numNodes, numNodes); }
    std::span<const RpHAnimKey> pose(int index) const { return std::span(keys).subspan(index * numNodes, numNodes); }
};

// At least one pose, spread evenly over the duration, for the caller to fill.
RpHAnimAnimation* RpHAnimAnimationCreate(int numNodes, int numPoses, float duration);
// A skeleton that is playing it keeps it alive.
void RpHAnimAnimationDestroy(RpHAnimAnimation* animation);

// Nodes are in depth-first order, and their flags spell out the tree.
enum RpHAnimNodeFlag : unsigned {
    kNodePopParent = 0x1,   // has no children
    kNodePushParent = 0x2,  // has a later sibling
};

struct RpHAnimNode {
    unsigned flags = 0;
    int parent = -1;
    RwFrame* frame = nullptr;  // only while attached
    Ref<RwFrame> boneFrame;    // the frame that attaching gives
};

struct RpHAnimHierarchy : RwShared {
    std::vector<RpHAnimNode> nodes;
    std::vector<RpHAnimKey> pose;  // at the current time; the rest pose until a clip plays
    // Each bone in model space, valid from creation. Skinning draws whatever is written here after the update.
    std::vector<RwMatrix> matrices;
    Ref<RpHAnimAnimation> animation;
    RwFrame* frame = nullptr;  // the top frame, whose matrix lies above the root bones

    double clock = 0.0;  // a sum of float steps would fall short of a clip's end
    struct LoopCallback {
        void (*call)(RpHAnimHierarchy*, void (*function)(), void* data) = nullptr;
        void (*function)() = nullptr;
        void* data = nullptr;
    } loopCallback;

    int numNodes() const { return static_cast<int>(nodes.size()); }
    float time() const { return static_cast<float>(clock); }
    float duration() const { return animation ? animation->duration : 0.0f; }
};

// Builds a skeleton and its bone frames under a new top frame, which it returns: `frame->hierarchy` is the skeleton.
// `parents` is in depth-first order, -1 for a root. RwFrameCloneHierarchy of the top frame gives another.
RwFrame* RpHAnimSkeletonCreate(std::span<const int> parents, std::span<const RpHAnimKey> restPose,
                               const RwMatrix& above = {});
// For RwFrameCloneHierarchy: the same skeleton in the same pose, playing nothing, on the bone frames below `top`.
RpHAnimHierarchy* RpHAnimHierarchyClone(const RpHAnimHierarchy* hierarchy, RwFrame* top);
// Leaves the frames, which RwFrameDestroyHierarchy destroys (with the skeleton, if it is still there).
void RpHAnimHierarchyDestroy(RpHAnimHierarchy* hierarchy);

// Starts the clip at time 0. The loop callback stays as it is.
void RpHAnimHierarchySetCurrentAnim(RpHAnimHierarchy* hierarchy, RpHAnimAnimation* animation);
// Jumps within the clip; never loops.
void RpHAnimHierarchySetCurrentAnimTime(RpHAnimHierarchy* hierarchy, float seconds);
// Any step, also negative. Past either end the time wraps and then the loop callback runs, once; it may set the time
// or start another clip.
void RpHAnimHierarchyAddAnimTime(RpHAnimHierarchy* hierarchy, float seconds);

template <class Result, class Data>
void RpHAnimHierarchySetLoopCallback(RpHAnimHierarchy* hierarchy, Result (*callback)(RpHAnimHierarchy*, Data*),
                                     Data* data) {
    const auto call = [](RpHAnimHierarchy* looped, void (*function)(), void* erased) {
        reinterpret_cast<decltype(callback)>(function)(looped, static_cast<Data*>(erased));
    };
    hierarchy->loopCallback = {call, reinterpret_cast<void (*)()>(callback), data};
}
inline void RpHAnimHierarchyClearLoopCallback(RpHAnimHierarchy* hierarchy) { hierarchy->loopCallback = {}; }

// Turns the pose into `matrices`, and copies them into the attached frames.
void RpHAnimHierarchyUpdateMatrices(RpHAnimHierarchy* hierarchy);
// Overwrites one bone's matrix, and its attached frame's, until the next update.
void RpHAnimHierarchySetNodeMatrix(RpHAnimHierarchy* hierarchy, int node, const RwMatrix& matrix);

// Returns the node's frame, always the same one, whose world matrix now follows the bone. Null for no such node.
RwFrame* RpHAnimHierarchyAttachFrameIndex(RpHAnimHierarchy* hierarchy, int node);
// A frame's node is its `boneIndex`.
void RpHAnimHierarchyDetachFrameIndex(RpHAnimHierarchy* hierarchy, int node);
// Attaches every node.
void RpHAnimHierarchyAttach(RpHAnimHierarchy* hierarchy);

// The atomic's skin follows this skeleton from now on. Without one it is drawn as modelled.
void RpSkinAtomicSetHAnimHierarchy(RpAtomic* atomic, RpHAnimHierarchy* hierarchy);

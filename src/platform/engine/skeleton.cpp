/*
 * Plays clips on skeletons and turns the resulting poses into bone matrices. Moving the clock, by
 * a jump or by a step, samples the clip into the pose at once, but the matrices wait for
 * RpHAnimHierarchyUpdateMatrices, which must run after the last time change. That update walks the
 * nodes in order and builds each bone on its parent's finished matrix, so a parent has to come
 * before its children. Attached frames get a copy of their bone's matrix; the other bone frames
 * are left alone.
 */
#include "platform/engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/atomic.h"
#include "platform/engine/free_list.h"

namespace {

// Clip lengths are stored as floats, and may be a hair longer than the whole number of frames that was meant.
constexpr double kEndTolerance = 0.00001;
// Between rotations closer than this, a straight blend is within a tenth of a degree of the arc.
constexpr float kSmallTurnCosine = 0.97f;

float quatDot(const RtQuat& a, const RtQuat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

RtQuat mix(const RtQuat& a, float ofA, const RtQuat& b, float ofB) {
    return {a.x * ofA + b.x * ofB, a.y * ofA + b.y * ofB, a.z * ofA + b.z * ofB, a.w * ofA + b.w * ofB};
}

// A quaternion and its negative are the same rotation, so a negative cosine flips b, and the blend
// goes the short way. The result has unit length, which RpHAnimKeyToMatrix relies on.
RtQuat slerp(const RtQuat& a, const RtQuat& b, float t) {
    const float cosine = quatDot(a, b);
    float ofA = 1.0f - t;
    float ofB = t;
    // The usual division by the sine of the angle is left out, because the rescaling below does
    // its work. Nearly equal rotations must not come this way: at a cosine of 1 the angle and both
    // weights would be 0, and the scale infinite.
    if (std::abs(cosine) < kSmallTurnCosine) {
        const float angle = std::acos(std::abs(cosine));
        ofA = std::sin(ofA * angle);
        ofB = std::sin(ofB * angle);
    }
    const RtQuat q = mix(a, ofA, b, std::copysign(ofB, cosine));
    const float scale = 1.0f / std::sqrt(quatDot(q, q));
    return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
}

// Bones that the clip has no keys for stay as they are.
void samplePose(RpHAnimHierarchy& hierarchy) {
    const RpHAnimAnimation& clip = *hierarchy.animation;
    const float time = hierarchy.time();
    const int last = static_cast<int>(clip.times.size()) - 1;
    // The first pose later than the time. With poses at 0, 1 and 2, time 1.5 gives after 2, from
    // 1, to 2 and t 0.5; time 2 gives after 3, so from and to are both 2.
    const int after = static_cast<int>(std::ranges::upper_bound(clip.times, time) - clip.times.begin());
    const int from = std::clamp(after - 1, 0, last);
    const int to = std::min(after, last);
    // When the two differ, the time lies between them and the later pose is strictly later, so the
    // divisor is above zero.
    const float t = from == to ? 0.0f : (time - clip.times[from]) / (clip.times[to] - clip.times[from]);

    const auto a = clip.pose(from);
    const auto b = clip.pose(to);
    const int count = std::min(clip.numNodes, hierarchy.numNodes());
    for (int i = 0; i < count; ++i) hierarchy.pose[i] = RpHAnimKeyInterpolate(a[i], b[i], t);
}

// Floor rounds down, so negative times wrap too: -0.25 in a clip of 1 second becomes 0.75.
double wrapTime(double time, double duration) {
    if (duration <= 0.0) return 0.0;
    const double wrapped = time - std::floor(time / duration) * duration;
    // Going forward, a time within the tolerance of the end becomes 0, so the last pose does not
    // show for one more step. Going backward it stays near the end, where reverse play has to
    // continue.
    return time >= 0.0 && wrapped >= duration - kEndTolerance ? 0.0 : std::clamp(wrapped, 0.0, duration);
}

// Looks only at later nodes, which is enough in depth-first order. Parents {-1, 0, 0} give the
// root no flags, the first child both, and the last child only kNodePopParent.
void setTreeFlags(std::vector<RpHAnimNode>& nodes) {
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        const auto isParentOfLater = [&](int parent) {
            return std::ranges::find(node + 1, nodes.end(), parent, &RpHAnimNode::parent) != nodes.end();
        };
        if (isParentOfLater(node->parent)) node->flags |= kNodePushParent;
        if (!isParentOfLater(static_cast<int>(node - nodes.begin()))) node->flags |= kNodePopParent;
    }
}

// The parent must have been added already. Nodes, pose and matrices grow together, so one index
// serves all three.
bool addBone(RpHAnimHierarchy& hierarchy, int parent, const RpHAnimKey& rest) {
    RwFrame* frame = RwFrameCreate();
    if (!frame) return false;
    frame->matrix = RpHAnimKeyToMatrix(rest);
    // Read before the node is pushed, so it is the index that the node is about to get.
    frame->boneIndex = hierarchy.numNodes();
    RwFrameAddChild(parent < 0 ? hierarchy.frame : hierarchy.nodes[parent].boneFrame.get(), frame);
    hierarchy.nodes.push_back({.parent = parent, .boneFrame = Ref(frame)});
    hierarchy.pose.push_back(rest);
    hierarchy.matrices.emplace_back();
    return true;
}

void findBoneFrames(RpHAnimHierarchy& hierarchy, const RwFrame* below) {
    for (RwFrame* frame = below->child; frame; frame = frame->next) {
        // Skips everything below such a frame as well, so bones are found only through an unbroken
        // chain of bone frames.
        if (frame->boneIndex < 0 || frame->boneIndex >= hierarchy.numNodes()) continue;
        hierarchy.nodes[frame->boneIndex].boneFrame = frame;
        findBoneFrames(hierarchy, frame);
    }
}

RpHAnimHierarchy* createHierarchy(RwFrame* top) {
    top->hierarchy = createObject<RpHAnimHierarchy>();
    if (top->hierarchy) top->hierarchy->frame = top;
    return top->hierarchy;
}

bool hasNode(const RpHAnimHierarchy* hierarchy, int node) { return node >= 0 && node < hierarchy->numNodes(); }

}  // namespace

// The rows are the bone's turned axes, each stretched by its own scale, so scale acts before
// rotation. A quarter turn about z (z and w both 0.7071) gives right (0, 1, 0) and up (-1, 0, 0).
RwMatrix RpHAnimKeyToMatrix(const RpHAnimKey& key) {
    const auto [x, y, z, w] = key.rotation;
    const RwV3d right{1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + z * w), 2.0f * (x * z - y * w)};
    const RwV3d up{2.0f * (x * y - z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + x * w)};
    const RwV3d at{2.0f * (x * z + y * w), 2.0f * (y * z - x * w), 1.0f - 2.0f * (x * x + y * y)};
    return {right * key.scale.x, up * key.scale.y, at * key.scale.z, key.translation};
}

RpHAnimKey RpHAnimKeyInterpolate(const RpHAnimKey& a, const RpHAnimKey& b, float t) {
    return {slerp(a.rotation, b.rotation, t), a.translation + (b.translation - a.translation) * t,
            a.scale + (b.scale - a.scale) * t};
}

RpHAnimAnimation* RpHAnimAnimationCreate(int numNodes, int numPoses, float duration) {
    auto* animation = createObject<RpHAnimAnimation>();
    if (!animation) return nullptr;
    animation->duration = duration;
    animation->numNodes = numNodes;
    // The first pose is there whatever numPoses says, and with one pose the division below never
    // runs. Five poses over 2 seconds lie at 0, 0.5, 1, 1.5 and 2.
    animation->times = {0.0f};
    for (int i = 1; i < numPoses; ++i) {
        animation->times.push_back(duration * static_cast<float>(i) / static_cast<float>(numPoses - 1));
    }
    animation->keys.resize(animation->times.size() * numNodes);
    return animation;
}

void releaseRef(RpHAnimAnimation* animation) {
    if (--animation->refCount == 0) destroyObject(animation);
}

void RpHAnimAnimationDestroy(RpHAnimAnimation* animation) {
    if (animation) releaseRef(animation);
}

// Each parent index must be lower than the bone's own, and restPose needs an entry for every
// parent.
RwFrame* RpHAnimSkeletonCreate(std::span<const int> parents, std::span<const RpHAnimKey> restPose,
                               const RwMatrix& above) {
    RwFrame* top = RwFrameCreate();
    bool built = top && createHierarchy(top);
    for (std::size_t i = 0; built && i < parents.size(); ++i) built = addBone(*top->hierarchy, parents[i], restPose[i]);
    if (!built) {
        RwFrameDestroyHierarchy(top);
        return nullptr;
    }
    // Has to be set before the update, which reads it as the matrix above the root bones.
    top->matrix = above;
    setTreeFlags(top->hierarchy->nodes);
    RpHAnimHierarchyUpdateMatrices(top->hierarchy);
    return top;
}

RpHAnimHierarchy* RpHAnimHierarchyClone(const RpHAnimHierarchy* hierarchy, RwFrame* top) {
    RpHAnimHierarchy* clone = createHierarchy(top);
    if (!clone) return nullptr;
    // Copies only flags and parent, so the clone never points at the original's frames. The nodes
    // must exist before findBoneFrames, which checks indices against their number.
    for (const RpHAnimNode& node : hierarchy->nodes) clone->nodes.push_back({node.flags, node.parent});
    clone->pose = hierarchy->pose;
    clone->matrices = hierarchy->matrices;
    findBoneFrames(*clone, top);
    return clone;
}

void releaseRef(RpHAnimHierarchy* hierarchy) {
    if (--hierarchy->refCount == 0) destroyObject(hierarchy);
}

void RpHAnimHierarchyDestroy(RpHAnimHierarchy* hierarchy) {
    // A missing frame marks a skeleton that was already destroyed but is kept alive by another
    // reference; a second call must not release it again.
    if (!hierarchy || !hierarchy->frame) return;
    hierarchy->frame->hierarchy = nullptr;
    hierarchy->frame = nullptr;
    releaseRef(hierarchy);
}

void RpHAnimHierarchySetCurrentAnim(RpHAnimHierarchy* hierarchy, RpHAnimAnimation* animation) {
    hierarchy->animation = animation;
    // Comes after the assignment, so that the new clip is the one sampled. With a null clip the
    // clock goes to 0 and the last pose stays.
    RpHAnimHierarchySetCurrentAnimTime(hierarchy, 0.0f);
}

void RpHAnimHierarchySetCurrentAnimTime(RpHAnimHierarchy* hierarchy, float seconds) {
    // The comparison also sends NaN to 0. Unlike a forward step, a jump may rest exactly on the
    // end.
    hierarchy->clock = seconds > 0.0f ? std::min(seconds, hierarchy->duration()) : 0.0f;
    if (hierarchy->animation) samplePose(*hierarchy);
}

void RpHAnimHierarchyAddAnimTime(RpHAnimHierarchy* hierarchy, float seconds) {
    // A step that is not finite would spoil the clock for good.
    if (!hierarchy->animation || seconds == 0.0f || !std::isfinite(seconds)) return;
    const double time = hierarchy->clock + seconds;
    const double duration = hierarchy->duration();
    // Forward, reaching the end is a loop; backward, reaching 0 is not, only passing it. In a clip
    // of 1 second, 0.9 plus 0.2 loops to 0.1, and 0.1 minus 0.3 to 0.8.
    const bool looped = seconds > 0.0f ? time >= duration - kEndTolerance : time < 0.0;
    hierarchy->clock = looped ? wrapTime(time, duration) : time;
    samplePose(*hierarchy);

    // Copied out, since the callback may replace or clear itself. It runs last, so a time or clip
    // that it sets is not overwritten here.
    const auto [call, function, data] = hierarchy->loopCallback;
    if (looped && call) call(hierarchy, function, data);
}

void RpHAnimHierarchyUpdateMatrices(RpHAnimHierarchy* hierarchy) {
    const RwMatrix above = hierarchy->frame ? hierarchy->frame->matrix : RwMatrix{};
    for (int i = 0; i < hierarchy->numNodes(); ++i) {
        const RpHAnimNode& node = hierarchy->nodes[i];
        const RwMatrix& parent = node.parent < 0 ? above : hierarchy->matrices[node.parent];
        hierarchy->matrices[i] = RpHAnimKeyToMatrix(hierarchy->pose[i]) * parent;
        if (node.frame) node.frame->ltm = hierarchy->matrices[i];
    }
}

// Children keep their matrices, even though those were built on the old one.
void RpHAnimHierarchySetNodeMatrix(RpHAnimHierarchy* hierarchy, int node, const RwMatrix& matrix) {
    if (!hasNode(hierarchy, node)) return;
    hierarchy->matrices[node] = matrix;
    if (RwFrame* frame = hierarchy->nodes[node].frame) frame->ltm = matrix;
}

RwFrame* RpHAnimHierarchyAttachFrameIndex(RpHAnimHierarchy* hierarchy, int node) {
    if (!hasNode(hierarchy, node)) return nullptr;
    RpHAnimNode& bone = hierarchy->nodes[node];
    if (!bone.frame && bone.boneFrame) {
        bone.frame = bone.boneFrame;
        bone.frame->posed = true;
        // Handed over at once, so the frame is in place without waiting for the next update.
        bone.frame->ltm = hierarchy->matrices[node];
    }
    return bone.frame;
}

void RpHAnimHierarchyDetachFrameIndex(RpHAnimHierarchy* hierarchy, int node) {
    if (!hasNode(hierarchy, node) || !hierarchy->nodes[node].frame) return;
    hierarchy->nodes[node].frame->posed = false;
    hierarchy->nodes[node].frame = nullptr;
}

void RpHAnimHierarchyAttach(RpHAnimHierarchy* hierarchy) {
    for (int i = 0; i < hierarchy->numNodes(); ++i) RpHAnimHierarchyAttachFrameIndex(hierarchy, i);
}

void RpSkinAtomicSetHAnimHierarchy(RpAtomic* atomic, RpHAnimHierarchy* hierarchy) { atomic->hierarchy = hierarchy; }

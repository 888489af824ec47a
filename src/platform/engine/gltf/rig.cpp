/*
 * Turns a node tree into numbered bones and samples the first animation into poses for them. The
 * skin's joints, or without a skin the nodes that hold no mesh, are flagged by node index, and
 * makeRig numbers them in scene order. readClip builds its rig the same way, so its bone numbers
 * agree with those of readSkinRig for a skinned file. Its channels first propose the moments at
 * which poses are needed and are then sampled at the merged list of moments.
 */
#include "platform/engine/gltf/rig.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxPoses = 1 << 14;
// Poses are blended linearly, so a step takes this long, and a curve is cut into this many pieces.
constexpr float kStepSeconds = 0.0001f;
constexpr int kCurvePieces = 4;

// Adds the nodes that lie between two joints.
std::vector<bool> withLinkingNodes(const GltfDocument& document, std::vector<bool> joints) {
    // A node becomes a bone when it has a joint at or above it and one at or below it. With joint
    // A, plain B under A and joint C under B, B gets both marks; a plain node under C gets just
    // the first. The first pass needs document.scene to list parents before children.
    std::vector<bool> fromJoint = joints;
    std::vector<bool> toJoint = joints;
    for (int node : document.scene) {
        const int parent = document.nodes[node].parent;
        if (parent >= 0 && fromJoint[parent]) fromJoint[node] = true;
    }
    // Going backwards, a node's children are dealt with before the node itself, so toJoint[node]
    // is final when it is read.
    for (std::size_t place = document.scene.size(); place-- > 0;) {
        const int node = document.scene[place];
        const int parent = document.nodes[node].parent;
        if (parent >= 0 && toJoint[node]) toJoint[parent] = true;
        joints[node] = fromJoint[node] && toJoint[node];
    }
    return joints;
}

// Bones are numbered in scene order, so a parent's number is lower than its children's. A joint
// outside the scene gets no bone and keeps -1.
GltfRig makeRig(const GltfDocument& document, const std::vector<bool>& joints) {
    const std::vector<bool> isBone = withLinkingNodes(document, joints);
    GltfRig rig{.boneOfNode = std::vector(document.nodes.size(), -1)};
    int holder = -1;
    for (int index : document.scene) {
        if (!isBone[index]) continue;
        const GltfNode& node = document.nodes[index];
        const int parent = node.parent < 0 ? -1 : rig.boneOfNode[node.parent];
        // The first root bone settles what the other roots must hang from, because the rig has a
        // single `above` for all of them.
        if (rig.empty()) holder = node.parent;
        require(parent >= 0 || node.parent == holder, "the root joints do not share a parent");
        require(rig.parents.size() < kMaxBones, "there are more than 64 bones");
        rig.boneOfNode[index] = static_cast<int>(rig.parents.size());
        rig.parents.push_back(parent);
        rig.restPose.push_back(node.local);
        // This value lasts for linking nodes; readSkinRig replaces it for the skin's joints.
        rig.inverseBind.push_back(RwMatrixInvert(node.world));
    }
    if (holder >= 0) rig.above = document.nodes[holder].world;
    return rig;
}

GltfRig readClipRig(const GltfDocument& document) {
    if (!document.model.skins.empty()) return readSkinRig(document);
    std::vector<bool> joints;
    for (const tinygltf::Node& node : document.model.nodes) joints.push_back(node.mesh < 0);
    return makeRig(document, joints);
}

// One animated property of one bone.
struct Channel {
    enum class Target { Rotation, Translation, Scale };
    enum class Curve { Linear, Step, Cubic };

    int bone;
    Target target;
    Curve curve;
    std::vector<float> times;
    GltfTable values;  // a cubic key is three rows: slope in, value, slope out

    const float* value(int key) const { return values[curve == Curve::Cubic ? key * 3 + 1 : key]; }

    void store(const float* numbers, RpHAnimKey& key) const {
        switch (target) {
        case Target::Rotation: key.rotation = unitRotation(numbers); break;
        case Target::Translation: key.translation = {numbers[0], numbers[1], numbers[2]}; break;
        case Target::Scale: key.scale = {numbers[0], numbers[1], numbers[2]}; break;
        }
    }

    // A Hermite curve whose slopes are per second, hence the factor `seconds`. Row from * 3 + 2 is
    // the slope out of the first key, row from * 3 + 3 the slope into the second. At t = 0.5 both
    // values weigh 0.5.
    void storeCubic(int from, float t, RpHAnimKey& key) const {
        const float seconds = times[from + 1] - times[from];
        const float ease = t * t * (3.0f - 2.0f * t);
        float numbers[4] = {};
        for (int i = 0; i < values.width; ++i) {
            const float slopes = values[from * 3 + 2][i] * (1.0f - t) - values[from * 3 + 3][i] * t;
            numbers[i] = value(from)[i] * (1.0f - ease) + value(from + 1)[i] * ease + slopes * seconds * t * (1.0f - t);
        }
        store(numbers, key);
    }

    // Holds the first value before the first key and the last value after the last. With times 0,
    // 1, 2 and time 1.5, `after` is 2, `from` is 1 and t is 0.5. Where keys share a time, `from`
    // is the last of them, so the division below is by more than zero.
    void sample(float time, RpHAnimKey& key) const {
        const int after = static_cast<int>(std::ranges::upper_bound(times, time) - times.begin());
        const int from = std::max(after - 1, 0);
        store(value(from), key);
        if (after == 0 || after == std::ssize(times) || curve == Curve::Step || time == times[from]) return;

        const float t = (time - times[from]) / (times[after] - times[from]);
        if (curve == Curve::Cubic) return storeCubic(from, t, key);
        RpHAnimKey next = key;
        store(value(after), next);
        key = RpHAnimKeyInterpolate(key, next, t);
    }

    // The moments at which poses have to be kept for this channel to look right.
    void addMoments(std::vector<float>& moments) const {
        moments.insert(moments.end(), times.begin(), times.end());
        for (std::size_t i = 1; i < times.size(); ++i) {
            // The old value is kept until just before the jump: for keys at 1 and 2, the pose at
            // 1.9999 still has the first value.
            if (curve == Curve::Step) moments.push_back(std::max(times[i] - kStepSeconds, 0.0f));
            for (int piece = 1; curve == Curve::Cubic && piece < kCurvePieces; ++piece) {
                moments.push_back(times[i - 1] + (times[i] - times[i - 1]) * static_cast<float>(piece) / kCurvePieces);
            }
        }
    }
};

Channel readChannel(const GltfDocument& document, const tinygltf::AnimationSampler& sampler, int bone,
                    std::string_view path) {
    using enum Channel::Target;
    using enum Channel::Curve;
    const int width = path == "rotation" ? 4 : 3;
    Channel channel{
        .bone = bone,
        .target = path == "rotation" ? Rotation
                  : path == "scale"  ? Scale
                                     : Translation,
        .curve = sampler.interpolation == "STEP"          ? Step
                 : sampler.interpolation == "CUBICSPLINE" ? Cubic
                                                          : Linear,
        .times = document.table(sampler.input, 1, 1).values,
        .values = document.table(sampler.output, width, width),
    };
    // sample searches the times by bisection, which needs them sorted. Equal neighbours pass, and
    // the first key may come later than zero.
    require(!channel.times.empty() && channel.times[0] >= 0.0f && std::ranges::is_sorted(channel.times),
            "the key times do not rise from zero");
    require(channel.times.size() <= kMaxPoses, "the clip has too many keys");
    // With three rows per cubic key, the row from * 3 + 3 that storeCubic reads is within the
    // table.
    require(channel.values.size() == std::ssize(channel.times) * (channel.curve == Cubic ? 3 : 1),
            "a channel's times and values differ in number");
    return channel;
}

std::vector<Channel> readChannels(const GltfDocument& document, const GltfRig& rig) {
    const tinygltf::Animation& animation = element(document.model.animations, 0, "animation");
    std::vector<Channel> channels;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const std::string& path = source.target_path;
        if (source.target_node < 0 || (path != "rotation" && path != "translation" && path != "scale")) continue;
        const int bone = element(rig.boneOfNode, source.target_node, "node");
        if (bone < 0) continue;
        // Three properties on at most kMaxBones bones cannot fill more channels without a repeat.
        // Where one does repeat, readClip lets the later channel overwrite the earlier.
        require(channels.size() < 3 * kMaxBones, "a bone is animated twice");
        channels.push_back(readChannel(document, element(animation.samplers, source.sampler, "sampler"), bone, path));
    }
    return channels;
}

}  // namespace

GltfRig readSkinRig(const GltfDocument& document) {
    if (document.model.skins.empty()) return {};
    require(document.model.skins.size() == 1, "there is more than one skin");
    const tinygltf::Skin& skin = document.model.skins[0];
    require(!skin.joints.empty(), "the skin has no joints");

    std::vector<bool> joints(document.nodes.size());
    for (int joint : skin.joints) {
        element(document.nodes, joint, "node");
        joints[joint] = true;
    }
    GltfRig rig = makeRig(document, joints);

    GltfTable binds = skin.inverseBindMatrices < 0 ? GltfTable{} : document.table(skin.inverseBindMatrices, 16, 16);
    require(binds.width == 0 || binds.size() >= std::ssize(skin.joints), "there are too few inverse bind matrices");
    // The count above is taken while a row is a whole matrix. From here on a row is four numbers,
    // so matrix 2 is read from rows 8 to 11.
    binds.width = 4;
    for (int i = 0; i < std::ssize(skin.joints); ++i) {
        const int bone = rig.boneOfNode[skin.joints[i]];
        require(bone >= 0, "a joint is not in the scene");
        rig.inverseBind[bone] = binds.values.empty() ? RwMatrix{}
                                                     : RwMatrix{binds.vector(4 * i), binds.vector(4 * i + 1),
                                                                binds.vector(4 * i + 2), binds.vector(4 * i + 3)};
    }
    return rig;
}

Ref<RpHAnimAnimation> readClip(const GltfDocument& document) {
    const GltfRig rig = readClipRig(document);
    require(!rig.empty(), "there are no bones");
    const std::vector<Channel> channels = readChannels(document, rig);

    // The zero makes the clip start at 0 and keeps back() valid when there are no channels; the
    // clip is then one rest pose of length 0.
    std::vector<float> moments{0.0f};
    for (const Channel& channel : channels) channel.addMoments(moments);
    std::ranges::sort(moments);
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    require(moments.size() <= kMaxPoses, "the clip has too many keys");

    const auto clip = Ref<RpHAnimAnimation>::adopt(requireMemory(RpHAnimAnimationCreate(
        static_cast<int>(rig.parents.size()), static_cast<int>(moments.size()), moments.back())));
    clip->times = moments;
    for (int i = 0; i < std::ssize(moments); ++i) {
        const std::span<RpHAnimKey> pose = clip->pose(i);
        // Properties without a channel keep their rest value.
        std::ranges::copy(rig.restPose, pose.begin());
        for (const Channel& channel : channels) channel.sample(moments[i], pose[channel.bone]);
    }
    return clip;
}

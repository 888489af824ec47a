/*
 * Turns meshes, rigs and motions into binary glTF. A plain mesh becomes one node, a rig becomes
 * bone nodes with a skin and a skinned mesh, and a clip holds the bone nodes with an animation but
 * no mesh. Meshes are first regrouped by texture, and each resulting piece becomes a primitive
 * with its own material and PNG. Poses come from the skeleton in one common space and are made
 * relative to the parent bone before they are written.
 */
#include "mkdisc/write/model_file.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "mkdisc/kit/skeleton.h"
#include "mkdisc/write/glb.h"
#include "mkdisc/write/png.h"

namespace mkdisc {
namespace {

using namespace kit;
using Floats = std::vector<float>;

constexpr float kKeysPerSecond = 20;
constexpr int kFewestKeys = 12, kMostKeys = 80;

void append(Floats& to, std::initializer_list<float> values) { to.insert(to.end(), values); }
void append(Floats& to, const Vec& v) { append(to, {v.x, v.y, v.z}); }

// Most stock textures are in many files, and are compressed only once.
Bytes pngOf(const Paint& paint) {
    // Only patterned paints without a name of their own are cached. The cache goes by textureName
    // alone, so two such paints with one name get the same picture.
    if (!paint.pattern || !paint.name.empty()) return encodePng(textureOf(paint));
    static std::mutex mutex;
    static std::map<std::string, Bytes> known;
    // The lock is held while compressing, so a second thread that wants the same picture waits for
    // it instead of doing the work again.
    const std::scoped_lock lock(mutex);
    Bytes& png = known[textureName(paint)];
    if (png.empty()) png = encodePng(textureOf(paint));
    return png;
}

// Each call adds an image, a texture that points to it and a material that points to the texture.
// The metallic factor is written because glTF takes 1 when it is absent.
std::string addMaterial(Glb& glb, const Paint& paint) {
    const std::string name = R"("name":)" + quoted(textureName(paint));
    const std::string image =
        glb.add("images", name + R"(,"mimeType":"image/png","bufferView":)" + glb.addView(pngOf(paint)));
    const std::string texture = glb.add("textures", R"("source":)" + image);
    return glb.add("materials", name + R"(,"pbrMetallicRoughness":{"metallicFactor":0,"baseColorTexture":{"index":)" +
                                    texture + "}}");
}

// Each vertex follows a single bone: its number and three zeros as joints, and 255 as the first
// weight, which reads as 1 once normalised. A bone's number has to fit in a byte.
std::string skinAttributes(Glb& glb, const std::vector<int>& bones) {
    Bytes joints, weights;
    for (const int bone : bones) {
        joints.insert(joints.end(), {std::uint8_t(bone), 0, 0, 0});
        weights.insert(weights.end(), {255, 0, 0, 0});
    }
    const std::string text = R"(,"JOINTS_0":)" + glb.addQuads(joints, false);
    return text + R"(,"WEIGHTS_0":)" + glb.addQuads(weights, true);
}

std::string addPrimitive(Glb& glb, const Piece& piece, Shading shading, const std::vector<int>* bones) {
    Floats positions, normals, uvs;
    Bytes colours;
    for (const Vertex& vertex : piece.vertices) {
        // An infinite or NaN coordinate would spoil the range that POSITION must state, so it
        // stops the export here.
        if (!std::isfinite(lengthSquared(vertex.pos))) throw std::runtime_error("a shape has no size or no direction");
        append(positions, vertex.pos);
        append(normals, vertex.normal);
        append(uvs, {vertex.uv.x, vertex.uv.y});
        const RwRGBA light = vertex.light.bytes();
        colours.insert(colours.end(), {light.red, light.green, light.blue, 255});
    }
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : piece.triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());

    std::string text = R"({"attributes":{"POSITION":)" + glb.addFloats(positions, 3, true);
    text += R"(,"TEXCOORD_0":)" + glb.addFloats(uvs, 2);
    // Lit pieces carry normals and baked ones carry vertex colours, never both.
    text += shading == Shading::Lit ? R"(,"NORMAL":)" + glb.addFloats(normals, 3)
                                    : R"(,"COLOR_0":)" + glb.addQuads(colours, true);
    if (bones) text += skinAttributes(glb, *bones);
    text += R"(},"indices":)" + glb.addIndices(indices);
    return text + R"(,"material":)" + addMaterial(glb, piece.paint) + "}";
}

std::string addMesh(Glb& glb, const Mesh& mesh, Shading shading, bool skinned) {
    std::vector<std::vector<int>> bones;
    std::vector<std::string> primitives;
    for (const Piece& piece : byTexture(mesh, shading, &bones).pieces) {
        // primitives.size() is still the number of the piece at hand here, and byTexture has
        // filled `bones` in the same order.
        primitives.push_back(addPrimitive(glb, piece, shading, skinned ? &bones[primitives.size()] : nullptr));
    }
    if (primitives.empty()) throw std::runtime_error("a model has no triangles");
    return glb.add("meshes", R"("primitives":)" + json(primitives));
}

// Gives x, y, z, w for a rotation without scale. Each row is 4 * q[i] * q, so its diagonal is 4 *
// q[i] squared, and twice the root of that is the divisor. With no rotation the last row is 0, 0,
// 0, 4, the divisor is 4 and the result is 0, 0, 0, 1.
Floats quaternionOf(const Transform& m) {
    // Each row is the quaternion times one of its own components; the largest gives the most exact answer.
    const std::array<Floats, 4> rows{{
        {1 + m.right.x - m.up.y - m.at.z, m.right.y + m.up.x, m.at.x + m.right.z, m.up.z - m.at.y},
        {m.right.y + m.up.x, 1 - m.right.x + m.up.y - m.at.z, m.up.z + m.at.y, m.at.x - m.right.z},
        {m.at.x + m.right.z, m.up.z + m.at.y, 1 - m.right.x - m.up.y + m.at.z, m.right.y - m.up.x},
        {m.up.z - m.at.y, m.at.x - m.right.z, m.right.y - m.up.x, 1 + m.right.x + m.up.y + m.at.z},
    }};
    const int best = kit::greatest(4, [&](int i) { return rows[i][i]; });
    Floats q = rows[best];
    const float length = 2 * std::sqrt(q[best]);
    for (float& component : q) component /= length;
    return q;
}

// A bone without a parent keeps its place as it is. The order of the product matters: the bone's
// own transform comes first, then the way back out of the parent's.
Transform relativeToParent(const Skeleton& skeleton, const std::vector<Transform>& pose, int bone) {
    const int parent = skeleton.bones()[bone].parent;
    return parent < 0 ? pose[bone] : pose[bone] * pose[parent].rigidInverse();
}

// The bones are the file's first nodes, so a bone's number is its node's.
std::vector<std::string> addBones(Glb& glb, const Skeleton& skeleton, const std::vector<Transform>& pose) {
    const int count = int(skeleton.bones().size());
    std::vector<std::string> nodes;
    for (int bone = 0; bone < count; ++bone) {
        std::vector<std::string> children;
        // The search starts after the bone itself, so the skeleton has to list parents before
        // their children.
        for (int child = bone + 1; child < count; ++child) {
            if (skeleton.bones()[child].parent == bone) children.push_back(json(child));
        }
        std::string members = R"("name":)" + quoted(skeleton.nameOf(bone));
        // A filler still gets a node, or the numbers of later bones would shift. It has no
        // transform, which glTF reads as no offset and no turn.
        if (!skeleton.bones()[bone].filler) {
            const Transform local = relativeToParent(skeleton, pose, bone);
            members += R"(,"rotation":)" + json(quaternionOf(local)) + R"(,"translation":)" +
                       json(Floats{local.pos.x, local.pos.y, local.pos.z});
        }
        nodes.push_back(glb.add("nodes", children.empty() ? members : members + R"(,"children":)" + json(children)));
    }
    return nodes;
}

// One bone's keys laid end to end, with four numbers for each rotation and three for each
// translation.
struct Track {
    Floats rotations;
    Floats translations;
};

Track trackOf(const Skeleton& skeleton, const std::vector<std::vector<Transform>>& poses, int bone) {
    Track track;
    Floats last{0, 0, 0, 1};
    for (const std::vector<Transform>& pose : poses) {
        const Transform local = relativeToParent(skeleton, pose, bone);
        const Floats q = quaternionOf(local);
        // q and -q are the same rotation, but blending between keys of opposite sign can pass
        // through wrong angles. After 0, 0, 0, 1 a key of 0, 0.1, 0, -0.99 has a negative product
        // and is stored as 0, -0.1, 0, 0.99.
        const float sign = q[0] * last[0] + q[1] * last[1] + q[2] * last[2] + q[3] * last[3] < 0 ? -1 : 1;
        last = {q[0] * sign, q[1] * sign, q[2] * sign, q[3] * sign};
        track.rotations.insert(track.rotations.end(), last.begin(), last.end());
        append(track.translations, local.pos);
    }
    return track;
}

// Compares with the first key, not the one before, so a slow drift counts as a change too.
bool changes(const Floats& values, int width) {
    for (size_t i = width; i < values.size(); ++i) {
        if (std::abs(values[i] - values[i % width]) > 1e-5f) return true;
    }
    return false;
}

}  // namespace

Bytes encodeModel(const Mesh& mesh, Shading shading) {
    Glb glb;
    const std::string node = glb.add("nodes", R"("mesh":)" + addMesh(glb, mesh, shading, false));
    glb.add("scenes", R"("nodes":[)" + node + "]");
    return glb.finish();
}

Bytes encodeModel(const Rig& rig) {
    const Skeleton skeleton(rig);
    const std::vector<Transform> rest = skeleton.pose();
    Floats inverses;
    for (const Transform& place : rest) {
        // The inverse of the rest pose takes a vertex from model space into its bone's. glTF
        // stores matrices by column, so each axis is followed by 0 and the position by 1.
        const auto [right, up, at, pos] = place.rigidInverse();
        append(inverses,
               {right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, at.x, at.y, at.z, 0, pos.x, pos.y, pos.z, 1});
    }
    Glb glb;
    // Bones go in before any other node, which lets the skin's joints be the bone numbers
    // themselves.
    const std::string joints = json(addBones(glb, skeleton, rest));
    glb.add("skins", R"("joints":)" + joints + R"(,"inverseBindMatrices":)" + glb.addFloats(inverses, 16));
    const std::string body =
        glb.add("nodes", R"("skin":0,"mesh":)" + addMesh(glb, skeleton.skin(), Shading::Lit, true));
    // The scene names only the first bone and the body; other bones are reached as children.
    glb.add("scenes", R"("nodes":[0,)" + body + "]");
    return glb.finish();
}

Bytes encodeClip(const Rig& rig, const Motion& motion, float seconds) {
    const Skeleton skeleton(rig);
    // Two seconds give 40 steps and so 41 keys, as both ends are included. 0.3 seconds would give
    // 6 steps and is raised to 12; ten seconds would give 200 and is cut to 80.
    const int steps = std::clamp(int(seconds * kKeysPerSecond), kFewestKeys, kMostKeys);
    Floats times;
    std::vector<std::vector<Transform>> poses;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        times.push_back(seconds * t);
        poses.push_back(skeleton.pose(motion, t));
    }

    Glb glb;
    // Nodes hold the first pose, so a track that never changes can be left out below without
    // moving its bone.
    addBones(glb, skeleton, poses[0]);
    glb.add("scenes", R"("nodes":[0])");
    const std::string input = glb.addFloats(times, 1, true);
    std::vector<std::string> samplers, channels;
    const auto addChannel = [&](int bone, const std::string& path, const Floats& values, int width) {
        // The channel is written before its sampler, while the size of the list is still the
        // sampler's index to be.
        channels.push_back(R"({"sampler":)" + json(int(samplers.size())) + R"(,"target":{"node":)" + json(bone) +
                           R"(,"path":)" + quoted(path) + "}}");
        samplers.push_back(R"({"input":)" + input + R"(,"output":)" + glb.addFloats(values, width) + "}");
    };
    for (int bone = 0; bone < int(skeleton.bones().size()); ++bone) {
        if (skeleton.bones()[bone].filler) continue;
        const Track track = trackOf(skeleton, poses, bone);
        // The root's channel is always there: it gives a still pose its length.
        if (bone == 0 || changes(track.rotations, 4)) addChannel(bone, "rotation", track.rotations, 4);
        if (changes(track.translations, 3)) addChannel(bone, "translation", track.translations, 3);
    }
    glb.add("animations", R"("samplers":)" + json(samplers) + R"(,"channels":)" + json(channels));
    return glb.finish();
}

// With no lists and no buffer, the file is a JSON chunk that holds only the asset entry.
Bytes encodeEmptyDictionary() { return Glb().finish(); }

}  // namespace mkdisc

/*
 * Flattens the meshes of a glTF scene into a single geometry, with one vertex list, one triangle
 * list and one material list. Nodes are visited in scene order; each gets a placement, its
 * vertices are moved by that and appended, and its triangles follow with indices shifted to where
 * those vertices landed. With a rig, each vertex also receives bone weights. While meshes are
 * added, the reader notes whether normals, colours or lit materials turned up, and these notes
 * decide the geometry's flags once everything is in.
 */
#include "platform/engine/gltf/meshes.h"

#include <algorithm>
#include <map>

#include "platform/engine/bounds.h"
#include "platform/engine/collision_tree.h"
#include "platform/engine/gltf/materials.h"

namespace {

constexpr std::size_t kMaxElements = 1 << 22;  // vertices, and triangles
constexpr float kMaxCoordinate = 1e6f;
constexpr RwRGBA kWhite{255, 255, 255, 255};

using Attributes = std::map<std::string, int>;

struct VertexRange {
    int first = 0;
    int count = 0;
};

// How one node's mesh enters the geometry.
struct Placement {
    // Takes the mesh's vertices into the space where the geometry stores them.
    RwMatrix transform;
    bool skinned = false;
    int carrier = 0;  // the bone that moves a mesh which has no weights of its own
};

// A primitive's indices as a plain list of triangles.
std::vector<std::array<int, 3>> assembleTriangles(int mode, const std::vector<int>& indices) {
    std::vector<std::array<int, 3>> triangles;
    const bool list = mode == TINYGLTF_MODE_TRIANGLES;
    require(!list || indices.size() % 3 == 0, "a triangle list does not divide into triangles");
    // Starting at the third index means fewer than three give no triangles. A list moves on by
    // whole triangles, strips and fans by one index: the fan 0 1 2 3 gives (0, 1, 2) and (0, 2,
    // 3).
    for (std::size_t i = 2; i < indices.size(); i += list ? 3 : 1) {
        std::array corners{indices[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i - 2], indices[i - 1], indices[i]};
        // Every second triangle of a strip runs the other way round. In 0 1 2 3 the second would
        // be (1, 2, 3) and becomes (2, 1, 3), facing like the first.
        if (mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1) std::swap(corners[0], corners[1]);
        triangles.push_back(corners);
    }
    return triangles;
}

class GeometryReader {
public:
    GeometryReader(const GltfDocument& document, const GltfRig& rig, RpGeometry& geometry)
        : document_(document), rig_(rig), geometry_(geometry) {}

    void read() {
        // Must precede the meshes, because materialIndex() compares this list's length with the
        // file's to see whether the extra material exists.
        geometry_.materials = readMaterials(document_);
        geometry_.skin.inverseBind = rig_.inverseBind;
        for (int node : document_.scene) {
            const int mesh = document_.model.nodes[node].mesh;
            if (mesh >= 0) addMesh(element(document_.model.meshes, mesh, "mesh"), placement(node));
        }
        // Needs the triangles of all meshes. It leaves hasNormals_ alone, so the flags still tell
        // what the file itself had.
        makeMissingNormals();
        geometry_.flags = flags();
        geometry_.boundingSphere = RpGeometryCalcBoundingSphere(&geometry_);
    }

private:
    Placement placement(int node) const {
        const RwMatrix& world = document_.nodes[node].world;
        if (rig_.empty()) return {world};
        // The node's world matrix is left out, since in glTF the joints alone place a skinned
        // mesh.
        if (document_.model.nodes[node].skin >= 0) return {.skinned = true};

        // Stored where the bone's bind pose has it, so that it moves like any skinned vertex.
        int joint = node;
        while (joint >= 0 && rig_.boneOfNode[joint] < 0) joint = document_.nodes[joint].parent;
        // No ancestor is a bone, so the mesh hangs from bone 0, whose node is looked up here.
        if (joint < 0) joint = static_cast<int>(std::ranges::find(rig_.boneOfNode, 0) - rig_.boneOfNode.begin());
        const int bone = rig_.boneOfNode[joint];
        // Skinning multiplies by the inverse bind matrix and then the joint's world matrix. The
        // inverted product cancels both, so at the file's own pose the vertex lands where its
        // node's world matrix puts it.
        return {world * RwMatrixInvert(rig_.inverseBind[bone] * document_.nodes[joint].world), false, bone};
    }

    void addMesh(const tinygltf::Mesh& mesh, const Placement& placement) {
        // Primitives that name exactly the same accessors share one run of vertices, so a mesh
        // split by material does not store them again.
        std::map<Attributes, VertexRange> shared;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // Modes below triangles are points and lines, which are skipped without complaint, as
            // are primitives without positions.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) continue;
            require(primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN, "a primitive has an unknown mode");
            const auto [entry, isNew] = shared.try_emplace(primitive.attributes);
            if (isNew) entry->second = addVertices(primitive.attributes, placement);
            addTriangles(primitive, entry->second, determinant(placement.transform) < 0.0f);
        }
    }

    // Empty when the primitive does not have it.
    GltfTable attribute(const Attributes& attributes, const char* name, int minWidth, int maxWidth, int count) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        GltfTable table = document_.table(found->second, minWidth, maxWidth);
        // Later loops index each table by the vertex number, so a shorter one would be read past
        // its end.
        require(table.size() == count, "a primitive's attributes differ in length");
        return table;
    }

    VertexRange addVertices(const Attributes& attributes, const Placement& placement) {
        const GltfTable positions = document_.table(attributes.at("POSITION"), 3, 3);
        // Noted before anything is appended, so it marks where this run begins.
        const VertexRange range{static_cast<int>(geometry_.vertices.size()), positions.size()};
        require(geometry_.vertices.size() + range.count <= kMaxElements, "there are too many vertices");
        const GltfTable normals = attribute(attributes, "NORMAL", 3, 3, range.count);
        const GltfTable colors = attribute(attributes, "COLOR_0", 3, 4, range.count);
        const GltfTable uvs = attribute(attributes, "TEXCOORD_0", 2, 2, range.count);
        hasNormals_ |= normals.width > 0;
        hasColors_ |= colors.width > 0;

        // Normals need their own matrix to stay perpendicular to the surface when the placement
        // scales unevenly.
        const RwMatrix turn = normalMatrix(placement.transform);
        for (int i = 0; i < range.count; ++i) {
            const RwV3d position = transformPoint(positions.vector(i), placement.transform);
            require(RwBBoxContainsPoint({uniform(kMaxCoordinate), uniform(-kMaxCoordinate)}, position),
                    "a vertex is absurdly far away");
            geometry_.vertices.push_back(position);
            // A zero normal marks one that makeMissingNormals() must fill in. Each array gets an
            // entry for every vertex, even without data, so that one index fits them all.
            geometry_.normals.push_back(normals.width ? unit(transformVector(normals.vector(i), turn)) : RwV3d{});
            geometry_.texCoords.push_back(uvs.width ? RwTexCoords{uvs[i][0], uvs[i][1]} : RwTexCoords{});
            const float alpha = colors.width == 4 ? colors[i][3] : 1.0f;
            geometry_.colors.push_back(colors.width ? colorFromUnit(colors[i][0], colors[i][1], colors[i][2], alpha)
                                                    : kWhite);
        }
        // Depends on the rig and not on the mesh, so that weights stay in step with the vertices
        // when rigid and skinned meshes mix.
        if (!rig_.empty()) addWeights(attributes, placement, range.count);
        return range;
    }

    void addWeights(const Attributes& attributes, const Placement& placement, int count) {
        std::vector<RpSkinWeights>& out = geometry_.skin.vertices;
        if (!placement.skinned) {
            out.insert(out.end(), count, {{static_cast<std::uint8_t>(placement.carrier)}, {1.0f}});
            return;
        }
        const GltfTable joints = attribute(attributes, "JOINTS_0", 4, 4, count);
        const GltfTable weights = attribute(attributes, "WEIGHTS_0", 4, 4, count);
        require(joints.width && weights.width, "a skinned mesh lacks joints or weights");
        for (int i = 0; i < count; ++i) out.push_back(vertexWeights(joints[i], weights[i]));
    }

    RpSkinWeights vertexWeights(const float* joints, const float* weights) const {
        std::array order{0, 1, 2, 3};
        // Heaviest first; equal weights keep their order in the file, so the result is the same on
        // each run.
        std::ranges::sort(order, {}, [&](int i) { return std::pair(-weights[i], i); });
        RpSkinWeights result;
        float sum = 0.0f;
        // Stops at the first weight that is not positive, so joint numbers that carry no weight
        // are not checked. Weights 0, 0.5, 0.3, 0 are taken as 0.5 and 0.3, and dividing by their
        // sum of 0.8 gives 0.625 and 0.375.
        for (int i = 0; i < 4 && weights[order[i]] > 0.0f; ++i) {
            // The joint number picks an entry in the first skin's list, which is a node, and the
            // rig maps that node to its bone.
            const int node = element(document_.model.skins[0].joints, static_cast<int>(joints[order[i]]), "joint");
            result.bones[i] = static_cast<std::uint8_t>(rig_.boneOfNode[node]);
            sum += result.weights[i] = weights[order[i]];
        }
        // Without any positive weight the vertex follows bone 0 entirely, which also avoids
        // dividing by zero.
        if (sum == 0.0f) return {{0}, {1.0f}};
        for (float& weight : result.weights) weight /= sum;
        return result;
    }

    std::vector<int> readIndices(const tinygltf::Primitive& primitive, const VertexRange& range) const {
        std::vector<int> indices;
        if (primitive.indices < 0) {
            for (int i = 0; i < range.count; ++i) indices.push_back(range.first + i);
            return indices;
        }
        for (float index : document_.table(primitive.indices, 1, 1).values) {
            // Checked against this run alone, before shifting, so a primitive cannot reach
            // another's vertices. In a run that starts at 100, index 5 becomes 105.
            require(index >= 0.0f && index < static_cast<float>(range.count), "a vertex index is out of range");
            indices.push_back(range.first + static_cast<int>(index));
        }
        return indices;
    }

    void addTriangles(const tinygltf::Primitive& primitive, const VertexRange& range, bool mirrored) {
        const int material = materialIndex(primitive.material);
        for (std::array<int, 3> corners : assembleTriangles(primitive.mode, readIndices(primitive, range))) {
            // Mirroring turns triangles inside out; swapping two corners restores the side they
            // face.
            if (mirrored) std::swap(corners[1], corners[2]);
            geometry_.triangles.push_back({corners, material});
        }
        require(geometry_.triangles.size() <= kMaxElements, "there are too many triangles");
    }

    // Primitives without a material share a white one, after the file's own.
    int materialIndex(int inFile) {
        const std::vector<tinygltf::Material>& materials = document_.model.materials;
        if (inFile >= 0) {
            // One lit material in use is enough. Materials that no primitive refers to have no
            // say.
            takesLight_ |= !element(materials, inFile, "material").extensions.contains("KHR_materials_unlit");
            return inFile;
        }
        takesLight_ = true;
        // The lengths are equal only until the extra material is added, so it is created once.
        // With three materials in the file it gets index 3.
        if (geometry_.materials.size() == materials.size()) {
            geometry_.materials.push_back(Ref<RpMaterial>::adopt(requireMemory(RpMaterialCreate())));
        }
        return static_cast<int>(materials.size());
    }

    void makeMissingNormals() {
        const std::vector<RwV3d>& vertices = geometry_.vertices;
        std::vector<RwV3d> sums(vertices.size());
        for (const RpTriangle& triangle : geometry_.triangles) {
            const auto [a, b, c] = triangle.vertIndex;
            const RwV3d area = areaVector(vertices[a], vertices[b], vertices[c]);
            // The vector grows with the triangle's area, so large faces pull the shared normal
            // further than slivers do.
            for (int corner : triangle.vertIndex) sums[corner] += area;
        }
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // Written as a negation so that a NaN length counts as missing too. Normals from the
            // file are kept.
            if (!(lengthSquared(geometry_.normals[i]) > 0.0f)) geometry_.normals[i] = unit(sums[i]);
        }
    }

    unsigned flags() const {
        unsigned flags = 0;
        if (hasColors_) flags |= kGeometryPrelit;
        // Colours without normals are taken as baked lighting and stay unlit. A file with neither
        // is still lit, using the normals made above.
        if (takesLight_ && (hasNormals_ || !hasColors_)) flags |= kGeometryLight;
        for (const RpMaterial* material : geometry_.materials) {
            if (material->color != kWhite) flags |= kGeometryModulateMaterialColor;
        }
        return flags;
    }

    const GltfDocument& document_;
    const GltfRig& rig_;
    RpGeometry& geometry_;
    bool hasNormals_ = false;
    bool hasColors_ = false;
    bool takesLight_ = false;
};

}  // namespace

Ref<RpGeometry> readGeometry(const GltfDocument& document, const GltfRig& rig) {
    // Held by a Ref from the start, so that a BadContent thrown during reading releases the
    // half-filled geometry.
    const auto geometry = Ref<RpGeometry>::adopt(requireMemory(RpGeometryCreate(0, 0)));
    GeometryReader(document, rig, *geometry).read();
    return geometry;
}

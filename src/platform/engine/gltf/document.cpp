/*
 * Turns the bytes of a binary glTF into a parsed model, and serves its numbers as bounds-checked,
 * finite floats. Construction runs in a fixed order: the container is checked before the parser
 * sees it, then nodes learn their parents, then the scene is walked from its roots to give each
 * node in it a local key and a world matrix. Afterwards callers pull accessors through table(),
 * which resolves the buffer view, converts each component and lays sparse values on top. Whatever
 * does not hold is refused by throwing BadContent.
 */
#include "platform/engine/gltf/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr int kMaxJsonDepth = 64;
// Floats hold every whole number below this, so indices survive being read as floats.
constexpr std::size_t kMaxRows = 1 << 22;
// Besides shutting out infinities, this stays under the int limit of about 2.1e9, so a float that
// passed can be cast to int without overflow.
constexpr float kMaxMagnitude = 1e9f;

static_assert(std::endian::native == std::endian::little, "glTF's numbers are read as they lie");

template <class T>
T load(const std::uint8_t* at) {
    // Copying the bytes allows for values that are not aligned for T, since offsets come from the
    // file.
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The parser recurses once for each level.
void checkJsonDepth(ByteView json) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = static_cast<char>(json[i]);
        // Skips the escaped character, so the quote in \" does not end the string. Outside strings
        // a backslash has no such effect, and brackets inside strings are not counted.
        if (inString && c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (!inString) depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        require(depth <= kMaxJsonDepth, "the JSON is nested too deeply");
    }
}

// The parser takes the chunks' lengths on trust.
void checkContainer(ByteView file) {
    require(GltfDocument::recognises(file), "not a binary glTF 2.0 file");
    const std::size_t length = load<std::uint32_t>(&file[8]);
    // Bytes after the stated length are ignored. A length equal to the header's is refused, as
    // there would be no chunk to read.
    require(length <= file.size() && length > kHeaderSize, "the file is cut short");
    for (std::size_t at = kHeaderSize; at < length;) {
        require(length - at >= kChunkHeaderSize, "the file is cut short");
        const std::size_t size = load<std::uint32_t>(&file[at]);
        // Compared by subtraction, because the line above has shown that the right side cannot
        // wrap below zero, whatever size the file states.
        require(size <= length - at - kChunkHeaderSize, "the file is cut short");
        // Binary glTF puts its JSON in the first chunk; the later ones hold plain bytes, with no
        // nesting to measure.
        if (at == kHeaderSize) checkJsonDepth(file.subspan(at + kChunkHeaderSize, size));
        at += kChunkHeaderSize + size;
    }
}

// Pictures are decoded only when they are wanted. Those in buffer views are checked and read from there.
bool keepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // A picture from a data URI has no buffer view to return to, so its still compressed bytes are
    // kept here. Returning true without decoding lets damaged pictures through the parse; they
    // fail when decoded.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

// No uri in a file ever reaches the host's file system.
constexpr tinygltf::FsCallbacks kNoFiles{
    [](const std::string&, void*) { return false; },
    [](const std::string& path, void*) { return path; },
    [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
    [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
    nullptr,
};

float checked(double number) {
    // Comparisons with NaN are false, so it is refused here along with the infinities.
    require(std::abs(number) <= kMaxMagnitude, "a number is infinite or absurdly large");
    return static_cast<float>(number);
}

template <class T>
float readInteger(const std::uint8_t* at, bool normalized) {
    const auto value = static_cast<float>(load<T>(at));
    // Signed types reach one step further below zero than above: a byte of -128 gives -128 / 127,
    // about -1.008, and is raised to -1. An unsigned 255 gives exactly 1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : value;
}

float readComponent(const std::uint8_t* at, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return readInteger<std::int8_t>(at, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readInteger<std::uint8_t>(at, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return readInteger<std::int16_t>(at, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readInteger<std::uint16_t>(at, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readInteger<std::uint32_t>(at, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>(at);
    default: throw BadContent("an accessor has an unknown component type");
    }
}

struct Layout {
    std::size_t offset;
    std::size_t stride;  // 0 for tightly packed
    std::size_t rows;
    int width;
    int componentType;
    bool normalized;
};

GltfTable readRows(ByteView bytes, const Layout& layout) {
    const int componentSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    require(componentSize > 0, "an accessor has an unknown component type");
    const std::size_t rowSize = componentSize * layout.width;
    const std::size_t stride = layout.stride ? layout.stride : rowSize;
    // Requiring at least one row keeps rows - 1 below from wrapping, and the caps on rows and
    // stride keep the product small.
    require(layout.rows > 0 && layout.rows <= kMaxRows && stride >= rowSize && stride <= 256,
            "an accessor has an impossible count or stride");
    // The offset is tested first so that the subtraction cannot wrap. The last row needs only its
    // own bytes, not a full stride: three rows of 12 bytes at stride 16 take 2 * 16 + 12 = 44
    // bytes.
    require(layout.offset <= bytes.size() && (layout.rows - 1) * stride + rowSize <= bytes.size() - layout.offset,
            "an accessor runs past the end of its buffer view");

    GltfTable table{layout.width, {}};
    table.values.reserve(layout.rows * layout.width);
    for (std::size_t row = 0; row < layout.rows; ++row) {
        const std::uint8_t* at = &bytes[layout.offset + row * stride];
        for (int column = 0; column < layout.width; ++column, at += componentSize) {
            table.values.push_back(checked(readComponent(at, layout.componentType, layout.normalized)));
        }
    }
    return table;
}

// A property that is either missing or has exactly `size` numbers.
GltfTable property(const std::vector<double>& numbers, int size) {
    require(numbers.empty() || std::ssize(numbers) == size, "a node's transform has the wrong number of values");
    GltfTable table{size, {}};
    for (double number : numbers) table.values.push_back(checked(number));
    return table;
}

RtQuat rotationOf(const RwMatrix& m) {
    // Each row is the quaternion times one of its own components; the largest component gives the best one.
    const float rows[4][4] = {
        {1.0f + m.right.x - m.up.y - m.at.z, m.right.y + m.up.x, m.right.z + m.at.x, m.up.z - m.at.y},
        {m.right.y + m.up.x, 1.0f - m.right.x + m.up.y - m.at.z, m.up.z + m.at.y, m.at.x - m.right.z},
        {m.right.z + m.at.x, m.up.z + m.at.y, 1.0f - m.right.x - m.up.y + m.at.z, m.right.y - m.up.x},
        {m.up.z - m.at.y, m.at.x - m.right.z, m.right.y - m.up.x, 1.0f + m.right.x + m.up.y + m.at.z},
    };
    // Each diagonal entry is four times the square of one component. The squares add up to 1, so
    // the largest entry is at least 1 and the chosen row is never close to zero. For the identity
    // the diagonal is 0, 0, 0, 4, and the last row normalises to (0, 0, 0, 1).
    int best = 0;
    for (int i = 1; i < 4; ++i) best = rows[i][i] > rows[best][best] ? i : best;
    return unitRotation(rows[best]);
}

RpHAnimKey decompose(const RwMatrix& m) {
    // A negative determinant means the axes are mirrored, which no quaternion can express, so the
    // sign goes into the x scale.
    const float mirror = determinant(m) < 0.0f ? -1.0f : 1.0f;
    return {rotationOf(RwMatrixOrthoNormalize(m)),
            m.pos,
            {RwV3dLength(m.right) * mirror, RwV3dLength(m.up), RwV3dLength(m.at)}};
}

// Fills in the node's key and returns its matrix, which is exact even where the file's is skewed.
RwMatrix readLocalTransform(const tinygltf::Node& source, RpHAnimKey& key) {
    if (GltfTable matrix = property(source.matrix, 16); matrix.size()) {
        // Regrouped as four rows of four. glTF stores matrices by columns, so these rows are the
        // three axes and then the translation; vector() drops the fourth number of each.
        matrix.width = 4;
        const RwMatrix local{matrix.vector(0), matrix.vector(1), matrix.vector(2), matrix.vector(3)};
        key = decompose(local);
        return local;
    }
    // glTF allows any of the three to be missing, and what is missing leaves that part of the key
    // as it came in.
    if (const GltfTable rotation = property(source.rotation, 4); rotation.size())
        key.rotation = unitRotation(rotation[0]);
    if (const GltfTable offset = property(source.translation, 3); offset.size()) key.translation = offset.vector(0);
    if (const GltfTable scale = property(source.scale, 3); scale.size()) key.scale = scale.vector(0);
    return RpHAnimKeyToMatrix(key);
}

}  // namespace

RtQuat unitRotation(const float* xyzw) {
    const float length = std::sqrt(xyzw[0] * xyzw[0] + xyzw[1] * xyzw[1] + xyzw[2] * xyzw[2] + xyzw[3] * xyzw[3]);
    // A length that is zero, subnormal, infinite or NaN cannot be divided by meaningfully, so the
    // default quaternion stands in.
    if (!std::isnormal(length)) return {};
    return {xyzw[0] / length, xyzw[1] / length, xyzw[2] / length, xyzw[3] / length};
}

bool GltfDocument::recognises(ByteView file) {
    // The size test comes first, because the other two read the first eight bytes.
    return file.size() >= kHeaderSize && std::memcmp(file.data(), "glTF", 4) == 0 && load<std::uint32_t>(&file[4]) == 2;
}

GltfDocument::GltfDocument(ByteView file) {
    checkContainer(file);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepImageBytes, nullptr);
    parser.SetFsCallbacks(kNoFiles);
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, file.data(), static_cast<unsigned>(file.size()))) {
        throw BadContent(error.empty() ? "the glTF is malformed" : error);
    }
    for (const std::string& extension : model.extensionsRequired) {
        if (extension != "KHR_materials_unlit" && extension != "KHR_mesh_quantization") {
            throw BadContent("it requires the extension " + extension);
        }
    }
    // Parents must be known before placement, which picks roots by them and multiplies by the
    // parent's matrix.
    linkNodes();
    placeNodes();
}

void GltfDocument::linkNodes() {
    nodes.resize(model.nodes.size());
    for (int i = 0; i < std::ssize(nodes); ++i) {
        for (int child : model.nodes[i].children) {
            // element() checks the child's number before it is used as an index below. A child
            // listed twice by the same node is refused here too.
            require(element(nodes, child, "node").parent < 0, "a node has two parents");
            nodes[child].parent = i;
        }
    }
}

std::vector<int> GltfDocument::sceneRoots() const {
    // The default scene is negative when the file names none, and then the first scene is taken. A
    // file without scenes uses all its parentless nodes.
    if (!model.scenes.empty()) return element(model.scenes, std::max(model.defaultScene, 0), "scene").nodes;
    std::vector<int> roots;
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (nodes[i].parent < 0) roots.push_back(i);
    }
    return roots;
}

void GltfDocument::placeNodes() {
    const std::vector<int> roots = sceneRoots();
    // With one parent per node at most, a cycle has no parentless member. Starting only from
    // parentless nodes therefore keeps the walk out of cycles, and it must end.
    for (int root : roots) require(element(nodes, root, "node").parent < 0, "a root of the scene has a parent");

    std::vector<bool> placed(nodes.size());
    // Reversed because the stack is popped from its end, which makes the roots, and the children
    // below, come out in file order.
    std::vector<int> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        // Two parents are already ruled out, so this catches a scene that lists the same root
        // twice.
        require(!placed[index], "a node is in the scene twice");
        placed[index] = true;
        scene.push_back(index);

        GltfNode& node = nodes[index];
        node.world = readLocalTransform(model.nodes[index], node.local);
        // A child is pushed only while its parent is being placed, so the parent's world matrix is
        // ready. Vectors multiply from the left, hence local first. Nodes outside the scene never
        // get a matrix here.
        if (node.parent >= 0) node.world = node.world * nodes[node.parent].world;
        pending.insert(pending.end(), model.nodes[index].children.rbegin(), model.nodes[index].children.rend());
    }
}

ByteView GltfDocument::bufferView(int index) const {
    const tinygltf::BufferView& view = element(model.bufferViews, index, "buffer view");
    const ByteView buffer = element(model.buffers, view.buffer, "buffer").data;
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a buffer view runs past the end of its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

GltfTable GltfDocument::table(int index, int minWidth, int maxWidth) const {
    const tinygltf::Accessor& accessor = element(model.accessors, index, "accessor");
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    require(width >= minWidth && width <= maxWidth, "an accessor has the wrong type for its use");
    // Comes before the resize below, so that a huge count cannot claim memory.
    require(accessor.count <= kMaxRows, "an accessor is too long");

    GltfTable table{width, {}};
    if (accessor.bufferView < 0) {
        // glTF defines an accessor without a buffer view as all zeros, usually a base for sparse
        // values.
        table.values.resize(accessor.count * width);
    } else {
        const ByteView bytes = bufferView(accessor.bufferView);
        // bufferView() above has already checked this index, so the list can be indexed directly
        // for the stride.
        table = readRows(bytes, {accessor.byteOffset, model.bufferViews[accessor.bufferView].byteStride, accessor.count,
                                 width, accessor.componentType, accessor.normalized});
    }
    if (accessor.sparse.isSparse) applySparse(accessor, table);
    return table;
}

void GltfDocument::applySparse(const tinygltf::Accessor& accessor, GltfTable& table) const {
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    const auto rows = static_cast<std::size_t>(count);
    // A negative count turns into a huge one in the cast, and readRows refuses it, as it does
    // zero. Indices are read unnormalised, since they must stay whole numbers.
    const GltfTable where = readRows(bufferView(indices.bufferView), {static_cast<std::size_t>(indices.byteOffset), 0,
                                                                      rows, 1, indices.componentType, false});
    const GltfTable what =
        readRows(bufferView(values.bufferView), {static_cast<std::size_t>(values.byteOffset), 0, rows, table.width,
                                                 accessor.componentType, accessor.normalized});
    for (int i = 0; i < count; ++i) {
        const int row = static_cast<int>(where[i][0]);
        require(row >= 0 && row < table.size(), "a sparse index is out of range");
        // If an index occurs twice, the later row wins.
        std::copy_n(what[i], table.width, table.values.begin() + row * table.width);
    }
}

/*
 * Builds glTF files in memory, feeds them to the readers for models, clips, texture dictionaries
 * and worlds, and checks what comes out of sound and damaged input. Glb collects arrays and hands
 * out their numbers, and the JSON bodies in the tests refer to the arrays of sampleData by those
 * numbers, so the order in which they are added matters. Tests that need faults edit the JSON text
 * before it is packed. Texture files come from an in-memory disc, which records each path asked
 * for; that record and the current texture dictionary are shared between tests.
 */
#include "platform/engine/loading.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/engine/engine_fixtures.h"
#include "platform/engine/skeleton.h"

namespace engine_test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// A binary glTF file from the inside of its JSON object and some arrays.
class Glb {
public:
    // Both return the new thing's number.
    template <class T>
    int view(const std::vector<T>& values, int stride = 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
        const std::size_t size = values.size() * sizeof(T);
        // The offset is the buffer's size before the values are appended, so the description has
        // to be written first. The length leaves out the padding added below.
        views_.push_back(R"({"buffer":0,"byteOffset":)" + std::to_string(binary_.size()) + R"(,"byteLength":)" +
                         std::to_string(size) + (stride ? R"(,"byteStride":)" + std::to_string(stride) : "") + "}");
        binary_.insert(binary_.end(), bytes, bytes + size);
        // Rounds up to a multiple of four, so 5 bytes become 8. Each view then starts aligned, and
        // the binary chunk needs no padding of its own.
        binary_.resize((binary_.size() + 3) / 4 * 4);
        return static_cast<int>(views_.size()) - 1;
    }

    template <class T>
    void accessor(const std::string& type, int count, const std::vector<T>& values, const std::string& more = "",
                  int stride = 0) {
        // glTF's codes for float, unsigned byte and unsigned short; a type of two bytes ends up as
        // the last.
        const int component = std::is_same_v<T, float> ? 5126 : sizeof(T) == 1 ? 5121 : 5123;
        // Each accessor makes its own view. Their numbers agree only until view() is called
        // directly, as it is for the picture in sampleData.
        accessors_.push_back(R"({"bufferView":)" + std::to_string(view(values, stride)) + R"(,"type":")" + type +
                             R"(","count":)" + std::to_string(count) + R"(,"componentType":)" +
                             std::to_string(component) + more + "}");
    }

    // Reads the buffer's length and the lists as they are now, so every array must be added
    // beforehand. The body is the inside of an object, without its outer braces.
    std::string json(const std::string& body) const {
        return R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":)" + std::to_string(binary_.size()) +
               R"(}],"bufferViews":[)" + join(views_) + R"(],"accessors":[)" + join(accessors_) + "]," + body + "}";
    }

    RwStream pack(std::string text) const {
        // The JSON chunk is filled with spaces to a multiple of four. This comes before the
        // lengths are written, since they count the filling.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        RwStream stream{"test.dff", {}};
        const auto word = [&](std::size_t value) {
            for (int shift : {0, 8, 16, 24}) stream.bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        };
        RwStreamWrite(stream, "glTF");
        // Version, length of the whole file, length of the JSON. The 28 is a file header of 12
        // bytes plus two chunk headers of 8.
        for (std::size_t value : {std::size_t{2}, 28 + text.size() + binary_.size(), text.size()}) word(value);
        RwStreamWrite(stream, "JSON" + text);
        word(binary_.size());
        // The explicit length keeps the closing zero byte, which belongs to the chunk's type.
        RwStreamWrite(stream, {"BIN\0", 4});
        stream.bytes.insert(stream.bytes.end(), binary_.begin(), binary_.end());
        return stream;
    }

    RwStream file(const std::string& body) const { return pack(json(body)); }

private:
    static std::string join(const std::vector<std::string>& items) {
        std::string joined;
        for (const std::string& item : items) joined += (joined.empty() ? "" : ",") + item;
        return joined;
    }

    Bytes binary_;
    std::vector<std::string> views_;
    std::vector<std::string> accessors_;
};

// Two pixels: entry 1 (half-transparent green), then entry 0 (red).
Bytes palettisedPng() {
    const std::uint8_t palette[] = {255, 0, 0, 255, 0, 255, 0, 128};
    const std::uint8_t indices[] = {1, 0};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = 2,
                    .height = 1,
                    .format = PNG_FORMAT_RGBA_COLORMAP,
                    .colormap_entries = 2};
    // 512 bytes is ample for two pixels. The writer takes the capacity in size and returns the
    // bytes used there, to which the buffer is then cut.
    Bytes file(512);
    png_alloc_size_t size = file.size();
    png_image_write_to_memory(&image, file.data(), &size, 0, indices, 0, palette);
    file.resize(size);
    return file;
}

struct MemoryFile : RwFile {
    ByteReader reader;
};

// The transparent comparison lets find() take a string_view without building a string.
std::map<std::string, Bytes, std::less<>> disc;
std::vector<std::string> opened;

void installDisc() {
    RwImageRegisterImageFormat("png", RtPNGImageRead);
    RwImageSetPath("textures/");
    RwOsGetFileInterface() = {
        .open = [](std::string_view path, std::string_view) -> RwFile* {
            // Recorded before the lookup, so paths that do not exist are listed as well.
            opened.emplace_back(path);
            const auto found = disc.find(path);
            return found == disc.end() ? nullptr : new MemoryFile{{}, ByteReader(found->second)};
        },
        .close = [](RwFile* file) { return delete static_cast<MemoryFile*>(file), 0; },
        .read =
            [](void* buffer, std::size_t, std::size_t count, RwFile* file) {
                ByteReader& reader = static_cast<MemoryFile*>(file)->reader;
                // A request beyond the end is cut to what is left, and the returned count tells
                // the caller so.
                const ByteView bytes = reader.bytes(std::min(count, reader.remaining()));
                std::ranges::copy(bytes, static_cast<std::uint8_t*>(buffer));
                return bytes.size();
            },
    };
}

// Accessors: 0 a strided square, 1 a strip's indices, 2 colours, 3 joints, 4 weights, 5 key times, 6 translations.
// Buffer view 7 is a picture.
Glb sampleData() {
    Glb glb;
    // Each position is followed by a filler 9, and the stride of 16 bytes steps over it. A loader
    // that ignored the stride would take the 9s for coordinates.
    glb.accessor<float>("VEC3", 4, {0, 0, 0, 9, 1, 0, 0, 9, 0, 1, 0, 9, 1, 1, 0, 9}, "", 16);
    glb.accessor<std::uint8_t>("SCALAR", 4, {0, 1, 2, 3});
    // Normalised shorts: 65535 becomes 255, and 32768 becomes 127.5, rounded to 128.
    glb.accessor<std::uint16_t>("VEC3", 4, {65535, 0, 0, 0, 32768, 0, 0, 0, 0, 0, 0, 0}, R"(,"normalized":true)");
    // Vertex 0 names joints 0 and 2, with weights 1 and 3 in the next array. They do not add up to
    // 1, so the loader has to scale them to 0.25 and 0.75.
    glb.accessor<std::uint8_t>("VEC4", 4, {0, 2, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    glb.accessor<float>("VEC4", 4, {1, 3, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    glb.accessor<float>("SCALAR", 2, {0.5f, 1.5f});
    glb.accessor<float>("VEC3", 2, {0, 0, 0, 4, 0, 0});
    glb.view(palettisedPng());
    return glb;
}

// The bones are nodes 1, 3 and 2, in that order, under a node that doubles them.
const std::string kCreature = R"(
    "nodes":[{"children":[1],"scale":[2,2,2]},{"children":[3,2]},{"translation":[0,1,0]},
             {"matrix":[0,0,-1,0, 0,1,0,0, 1,0,0,0, 0,0,1,1]},{"mesh":0,"skin":0}],
    "skins":[{"joints":[2,1,3]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":3,"WEIGHTS_0":4},"indices":1,"mode":5,"material":0}]}],
    "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}},"extras":{"envMap":{"texture":"fur","coefficient":0.5}}}],
    "textures":[{"source":0}],"images":[{"name":"fur","bufferView":7,"mimeType":"image/png"}],
    "animations":[{"channels":[{"sampler":0,"target":{"node":2,"path":"translation"}}],
                   "samplers":[{"input":5,"output":6,"interpolation":"LINEAR"}]}])";

// Changes the first match only. A text that is not found fails the test, so a misspelt fault
// cannot pass for a sound file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(EngineLoading, MeshesKeepTheirOrderShareVerticesAndTakeNodeTransforms) {
    const RpClump* clump = RpClumpStreamRead(sampleData().file(R"(
        "nodes":[{"children":[1],"translation":[0,0,5]},{"mesh":0,"scale":[-1,1,1]}],
        "materials":[{},{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":2},"indices":1,"mode":5,"material":1},
                                 {"attributes":{"POSITION":0,"COLOR_0":2},"mode":1},
                                 {"attributes":{"POSITION":0,"COLOR_0":2},"indices":1,"mode":5}]}])"));
    ASSERT_NE(clump, nullptr);
    const RpGeometry& geometry = *clump->atomics.at(0)->geometry;
    // Three primitives use the same attributes, yet only four vertices result. The child's mirror
    // applies before the parent's shift, taking (1, 0, 0) to (-1, 0, 5).
    EXPECT_THAT(geometry.vertices, ElementsAre(isAt(0, 0, 5), isAt(-1, 0, 5), isAt(0, 1, 5), isAt(-1, 1, 5)));
    EXPECT_THAT(geometry.normals, testing::Each(isAt(0, 0, 1)));  // mirrored, and still facing the same way
    EXPECT_EQ(geometry.colors[1], (RwRGBA{0, 128, 0, 255}));
    EXPECT_EQ(geometry.flags, kGeometryPrelit | kGeometryModulateMaterialColor);
    // The two strips give two triangles each, and the line primitive between them gives none.
    ASSERT_EQ(geometry.triangles.size(), 4u);
    EXPECT_EQ(geometry.materials.at(geometry.triangles[1].matIndex)->color, (RwRGBA{255, 0, 0, 255}));
    // The file has materials 0 and 1, so a primitive that names none gets an added one, number 2.
    EXPECT_EQ(geometry.triangles[2].matIndex, 2);
}

TEST(EngineLoading, BonesAreNumberedDepthFirst) {
    const RpClump* clump = RpClumpStreamRead(sampleData().file(kCreature));
    ASSERT_NE(clump, nullptr);
    const RpHAnimHierarchy* skeleton = clump->frame->child->hierarchy;
    ASSERT_EQ(skeleton->numNodes(), 3);
    // Bone 1 is node 3: its offset (0, 0, 1) is doubled by the node above the skeleton, and so is
    // its at axis.
    EXPECT_THAT(skeleton->matrices[1].pos, isAt(0, 0, 2));
    EXPECT_THAT(skeleton->matrices[1].at, isAt(2, 0, 0));
    EXPECT_THAT(skeleton->matrices[2].pos, isAt(0, 2, 0));
    const RpGeometry& geometry = *clump->atomics[0]->geometry;
    // Joints 0 and 2 are nodes 2 and 3, which are bones 2 and 1. The heavier influence comes
    // first, so bone 1 leads with 0.75.
    EXPECT_THAT(geometry.skin.vertices[0], FieldsAre(ElementsAre(1, 2, 0, 0), ElementsAre(0.75f, 0.25f, 0, 0)));
    EXPECT_EQ(geometry.materials[0]->envMap.texture.get(), RwTextureRead("fur"));
    EXPECT_EQ(geometry.materials[0]->envMap.coefficient, 0.5f);
}

TEST(EngineLoading, ClipsKeepTheRestPoseAndTheirInterpolation) {
    RpHAnimHierarchy* skeleton = RpClumpStreamRead(sampleData().file(kCreature))->frame->child->hierarchy;
    Glb glb = sampleData();
    // This becomes accessor 7. A cubic spline stores three values per key, an in-tangent, the
    // value and an out-tangent, hence six for two keys; all tangents are zero.
    glb.accessor<float>("VEC3", 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0});
    // The keys lie at 0.5 and 1.5, so time 0.75 is a quarter of the way from 0 to 4. Linear gives
    // 1, a step holds 0, and the spline gives 4 * 0.25 * 0.25 * (3 - 0.5) = 0.625.
    for (const auto& [sampler, x] : {std::pair{R"(6,"interpolation":"LINEAR")", 1.0f},
                                     {R"(6,"interpolation":"STEP")", 0.0f},
                                     {R"(7,"interpolation":"CUBICSPLINE")", 0.625f}}) {
        RpHAnimAnimation* clip =
            RpHAnimAnimationStreamRead(glb.file(replaced(kCreature, R"(6,"interpolation":"LINEAR")", sampler)));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->duration, 1.5f);
        RpHAnimHierarchySetCurrentAnim(skeleton, clip);
        RpHAnimHierarchyAddAnimTime(skeleton, 0.75f);
        EXPECT_THAT(skeleton->pose[2].translation, isAt(x, 0, 0)) << sampler;
        // Bone 1 has no channel in the clip, so it keeps its rest translation.
        EXPECT_THAT(skeleton->pose[1].translation, isAt(0, 0, 1));
    }
}

TEST(EngineLoading, TexturesAreSharedByNameAndNeverLeaveTheImagePath) {
    installDisc();
    disc["textures/stone.png"] = palettisedPng();
    RwTexDictionary* dictionary = RwTexDictionaryStreamRead(sampleData().file(kCreature));
    ASSERT_NE(dictionary, nullptr);
    // Making it current lets the world below find "fur" by name instead of opening a file.
    RwTexDictionarySetCurrent(dictionary);
    const RpWorld* world = RpWorldStreamRead(sampleData().file(R"(
        "images":[{"uri":"../../stone.png"},{"uri":"FUR.png"},{"uri":"/etc/passwd"}],
        "textures":[{"source":0},{"source":1},{"source":2}],
        "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}},
                     {"pbrMetallicRoughness":{"baseColorTexture":{"index":1}}},
                     {"pbrMetallicRoughness":{"baseColorTexture":{"index":2}}}])"));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->materials[0]->texture.get(), RwTextureRead("Stone"));
    EXPECT_EQ(world->materials[1]->texture.get(), dictionary->textures[0]);
    EXPECT_EQ(world->materials[2]->texture.get(), nullptr);
    // Folders in the file's own paths are dropped and the image path is put in front. "FUR" is
    // missing because the dictionary had it, ignoring case, and stone is listed once although it
    // was asked for twice.
    EXPECT_THAT(opened, ElementsAre("textures/stone.png", "textures/passwd.png"));

    const RwImage& stone = RwTextureRead("stone")->image;
    EXPECT_THAT(stone.indices, ElementsAre(1, 0));
    EXPECT_EQ(stone.pixel(0, 0), (RwRGBA{0, 255, 0, 128}));
}

TEST(EngineLoading, ABadFileGivesNullAndOneLine) {
    const Glb glb = sampleData();
    const std::string sound = glb.json(kCreature);
    // Each entry holds a text to find, its replacement and a part of the expected complaint. For
    // example, a count of 5 at a stride of 16 needs 4 * 16 + 12 = 76 bytes, but the view has 64.
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {R"("POSITION":0)", R"("POSITION":70)", "no accessor 70"},
        {R"("POSITION":0)", R"("POSITION":1)", "wrong type"},
        {R"("POSITION":0)", R"("POSITION":6)", "differ in length"},
        {R"("count":4)", R"("count":5)", "past the end"},
        {R"("byteOffset":0)", R"("byteOffset":99999)", "past the end"},
        {R"("bufferView":1,)", R"("bufferView":0,"byteOffset":14,)", "index is out of range"},
        {R"("material":0)", R"("material":3)", "no material 3"},
        {R"("children":[3,2])", R"("children":[3,2,0])", "not in the scene"},
        {R"("children":[3,2])", R"("children":[3,2,2])", "two parents"},
        {R"("joints":[2,1,3])", R"("joints":[2,1])", "no joint 2"},
        {R"("bufferView":7)", R"("bufferView":6)", "picture is damaged"},
        {R"("buffers":[{)", R"("buffers":[{"uri":"/etc/passwd",)", "test.dff"},
        {R"("skins")", R"("extensionsRequired":["EXT_odd"],"skins")", "EXT_odd"},
        {R"("skins")", R"("extras":)" + std::string(100000, '[') + R"(,"skins")", "too deeply"},
        {R"("skins")", "skins", "parse error"},
    };
    for (const auto& [from, to, complaint] : faults) {
        // Textures are shared by name, so "fur" from an earlier round could otherwise stand in for
        // the picture that this round damages.
        RwTexDictionaryDestroy(RwTexDictionaryGetCurrent());
        testing::internal::CaptureStderr();
        // Packing after the edit keeps the chunk lengths right, so the edit is the only fault in
        // the file.
        const RpClump* clump = RpClumpStreamRead(glb.pack(replaced(sound, from, to)));
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(clump, nullptr) << complaint;
        EXPECT_THAT(report, testing::AllOf(HasSubstr("test.dff"), HasSubstr(complaint)));
        EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    }
}

TEST(EngineLoading, RandomDamageNeverCrashes) {
    const RwStream sound = sampleData().file(kCreature);
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 generator(1);
    int survivors = 0;
    testing::internal::CaptureStderr();
    // Each byte is damaged in two separate rounds, on a fresh copy each time.
    for (std::size_t i = 0; i < 2 * sound.bytes.size(); ++i) {
        RwStream damaged = sound;
        std::uint8_t& byte = damaged.bytes[i / 2];
        // A digit becomes another digit, which mostly leaves the JSON readable and carries the
        // damage past the parser into numbers, offsets and counts.
        byte = static_cast<std::uint8_t>(std::isdigit(byte) ? '0' + generator() % 10 : generator());
        // Every 50th round also cuts the file off just before the damaged byte.
        if (i % 50 == 0) damaged.bytes.resize(i / 2);
        RpClump* clump = RpClumpStreamRead(damaged);
        survivors += clump != nullptr;
        RpClumpDestroy(clump);
        RpHAnimAnimationDestroy(RpHAnimAnimationStreamRead(damaged));
        RwTexDictionaryDestroy(RwTexDictionaryGetCurrent());
    }
    testing::internal::GetCapturedStderr();
    // Guards the test itself: if nearly every file were refused early, the code behind the first
    // checks would hardly run.
    EXPECT_GT(survivors, 100);
}

TEST(EngineLoading, ModelsFromOtherToolsLoadOrAreRefused) {
    const std::filesystem::path folder = "/usr/share/assimp/models";
    if (!exists(folder)) GTEST_SKIP() << "needs the package assimp-testmodels";
    const auto load = [&](const char* name) {
        std::ifstream file(folder / name, std::ios::binary);
        return RpClumpStreamRead({name, Bytes(std::istreambuf_iterator<char>(file), {})});
    };
    const RpClump* box = load("glTF2/BoxTextured-glTF-Binary/BoxTextured.glb");
    ASSERT_NE(box, nullptr);
    // A box has six faces of two triangles each.
    EXPECT_EQ(box->atomics[0]->geometry->triangles.size(), 12u);
    EXPECT_GT(box->atomics[0]->geometry->materials[0]->texture->image.width, 0);
    EXPECT_NE(load("glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb"), nullptr);
    EXPECT_EQ(load("glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb"), nullptr);
    // The same model name loads from the glTF2 folder above, while this one from the glTF folder
    // must be refused.
    EXPECT_EQ(load("glTF/BoxTextured-glTF-Binary/BoxTextured.glb"), nullptr);
}

}  // namespace
}  // namespace engine_test

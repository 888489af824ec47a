/*
 * Turns the bytes of a binary glTF stream into worlds, clumps, texture dictionaries and
 * animations. Each public reader passes its own read function to readOrReport, which parses the
 * document, runs the function and turns an exception into one reported line and a null result. The
 * read functions can therefore throw at any step, as long as what they have built so far has an
 * owner.
 */
#include "platform/engine/loading.h"

#include <algorithm>
#include <memory>

#include "platform/engine/gltf/materials.h"
#include "platform/engine/gltf/meshes.h"
#include "platform/engine/world.h"
#include "platform/report.h"

namespace {

// The parser's messages run over several lines and quote the file.
std::string oneLine(std::string_view message) {
    constexpr std::size_t kMaxLength = 160;
    // Without a newline, find gives npos and the length cap decides. The cut comes before the
    // filter, so the result may be shorter than the cap.
    std::string line(message.substr(0, std::min(message.find('\n'), kMaxLength)));
    std::erase_if(line, [](char c) { return c < ' ' || c > '~'; });
    return line;
}

// The document is a temporary that lives until `read` returns, so the read functions may refer to
// it throughout but not beyond.
template <class T>
T* readOrReport(const RwStream& stream, T* (*read)(const GltfDocument&)) {
    try {
        return read(GltfDocument(stream.bytes));
    } catch (const std::exception& error) {
        reportBadFile(stream.name, oneLine(error.what()));
        return nullptr;
    }
}

RpWorld* readWorld(const GltfDocument& document) {
    return requireMemory(RpWorldCreateFromGeometry(readGeometry(document, {})));
}

RpClump* readClump(const GltfDocument& document) {
    const GltfRig rig = readSkinRig(document);
    const Ref<RpGeometry> geometry = readGeometry(document, rig);
    // Checked before the clump exists, so a model without triangles leaves no clump to undo.
    require(!geometry->triangles.empty(), "the model has no triangles");

    // Destroys the half-built clump if a later step throws; release() at the end hands it to the
    // caller.
    std::unique_ptr<RpClump, void (*)(RpClump*)> clump(requireMemory(RpClumpCreate()), RpClumpDestroy);
    clump->frame = requireMemory(RwFrameCreate());
    if (!rig.empty()) {
        RwFrameAddChild(clump->frame, requireMemory(RpHAnimSkeletonCreate(rig.parents, rig.restPose, rig.above)));
    }
    RpAtomic* atomic = requireMemory(RpAtomicCreate());
    // The atomic shares the clump's frame, and the skeleton hangs below it, so moving that one
    // frame carries both.
    atomic->frame = clump->frame;
    atomic->geometry = geometry;
    atomic->materialEffects = std::ranges::any_of(
        geometry->materials, [](const RpMaterial* material) { return material->envMap.texture.get(); });
    RpClumpAddAtomic(clump.get(), atomic);
    return clump.release();
}

RwTexDictionary* readDictionary(const GltfDocument& document) {
    std::unique_ptr<RwTexDictionary, void (*)(RwTexDictionary*)> dictionary(requireMemory(RwTexDictionaryCreate()),
                                                                            RwTexDictionaryDestroy);
    readNamedTextures(document, dictionary.get());
    return dictionary.release();
}

RpHAnimAnimation* readAnimation(const GltfDocument& document) { return readClip(document).release(); }

}  // namespace

// The kind asked for plays no part: true means only that the bytes are binary glTF, and the reader
// may still reject the content.
bool RwStreamFindChunk(const RwStream& stream, RwChunk /*chunk*/) {
    if (GltfDocument::recognises(stream.bytes)) return true;
    reportBadFile(stream.name, "not a binary glTF 2.0 file");
    return false;
}

RpWorld* RpWorldStreamRead(const RwStream& stream) { return readOrReport(stream, readWorld); }

RpClump* RpClumpStreamRead(const RwStream& stream) { return readOrReport(stream, readClump); }

RwTexDictionary* RwTexDictionaryStreamRead(const RwStream& stream) { return readOrReport(stream, readDictionary); }

RpHAnimAnimation* RpHAnimAnimationStreamRead(const RwStream& stream) { return readOrReport(stream, readAnimation); }

RpHAnimAnimation* RpHAnimAnimationRead(std::string_view path) {
    if (const auto stream = RwStreamOpen(path)) return RpHAnimAnimationStreamRead(*stream);
    reportBadFile(path, "cannot be opened");
    return nullptr;
}

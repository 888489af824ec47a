/*
 * Loads textures, worlds and models from files and does small geometric jobs on frames, cameras
 * and boxes. The loaders go through openChunk, which hands back a stream standing at the wanted
 * chunk, or nothing, and they turn nothing into null. The two model loaders set the engine's image
 * path before they open the file, so the path has changed even when the load fails.
 */
#include "frame/engine_utils.h"

#include <algorithm>

#include "frame/skeleton.h"
#include "platform/engine/camera.h"
#include "platform/engine/loading.h"
#include "platform/engine/world.h"
#include "platform/report.h"

namespace {

// The file, when it exists and can hold such a thing.
std::optional<RwStream> openChunk(std::string_view path, RwChunk chunk) {
    std::optional<RwStream> stream = RwStreamOpen(path);
    if (!stream) reportBadFile(path, "cannot be opened");
    // A file that opens but lacks the chunk ends as an empty optional too, though reportBadFile is
    // called here only for one that does not open.
    if (stream && !RwStreamFindChunk(*stream, chunk)) stream.reset();
    return stream;
}

bool deleteAllTexturesCB(RwTexture* texture) {
    RwTextureDestroy(texture);
    return true;
}

// An axis that has collapsed keeps the direction it had.
RwV3d unitOr(const RwV3d& axis, const RwV3d& fallback) { return lengthSquared(axis) > 0.0f ? unit(axis) : fallback; }

}  // namespace

RwTexDictionary* loadTextureDictionary(std::string_view path) {
    const auto stream = openChunk(path, RwChunk::TexDictionary);
    if (!stream) return nullptr;
    RwTexDictionary* dictionary = RwTexDictionaryStreamRead(*stream);
    RwTexDictionarySetCurrent(dictionary);
    return dictionary;
}

void closeTextureDictionary(RwTexDictionary* dictionary) {
    if (!dictionary) return;
    RwTexDictionaryForAllTextures(dictionary, [](RwTexture* texture) { return deleteAllTexturesCB(texture); });
    RwTexDictionaryDestroy(dictionary);
}

RpWorld* BspLoad(std::string_view path) {
    RsSetModelTexturePath();
    const auto stream = openChunk(path, RwChunk::World);
    return stream ? RpWorldStreamRead(*stream) : nullptr;
}

RpClump* DffLoad(std::string_view path) {
    _setTexturePath(path, "textures");
    const auto stream = openChunk(path, RwChunk::Clump);
    return stream ? RpClumpStreamRead(*stream) : nullptr;
}

void _setTexturePath(std::string_view modelPath, std::string_view subFolder) {
    const std::size_t lastSeparator = modelPath.find_last_of("/\\");
    // The separator is kept: "models/a.dff" with "textures" gives "models/textures/", and a bare
    // "hero" gives "hero/textures/".
    std::string folder(lastSeparator == std::string_view::npos ? modelPath : modelPath.substr(0, lastSeparator + 1));
    if (!subFolder.empty()) {
        if (lastSeparator == std::string_view::npos) folder += '/';  // a bare name is taken for a folder
        folder.append(subFolder).append("/");
    }
    RwImageSetPath(RsPathnameCreate(folder));
}

bool WorldAddAtomic(RpWorld* world, RpAtomic* atomic) {
    if (!world || !atomic || !atomic->frame) return false;
    // PostConcat adds the origin after the frame's own rotation, so the move is along the parent's
    // axes.
    RwFrameTranslate(atomic->frame, world->origin, RwCombine::PostConcat);
    RpWorldAddAtomic(world, atomic);
    return true;
}

void CameraReset(RpWorld* world, RwCamera* camera) {
    if (!world || !camera) return;
    camera->frame->matrix = translationMatrix((world->boundingBox.sup + world->boundingBox.inf) * 0.5f);
}

void AtomicGetBBox(RpAtomic* atomic, RwBBox& box) {
    if (!atomic->geometry || atomic->geometry->vertices.empty()) return;
    const std::vector<RwV3d>& vertices = atomic->geometry->vertices;
    box = {vertices[0], vertices[0]};
    for (const RwV3d& v : vertices) {
        box.sup = {std::max(box.sup.x, v.x), std::max(box.sup.y, v.y), std::max(box.sup.z, v.z)};
        box.inf = {std::min(box.inf.x, v.x), std::min(box.inf.y, v.y), std::min(box.inf.z, v.z)};
    }
}

// Turning in steps keeps `right` and `up` well defined when the direction is straight up or down.
void RwFrameLookAt(RwFrame* frame, RwV3d position, RwV3d direction) {
    RwMatrix m;
    for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const RwV3d before = m.at;
        // The last step, with t at 1, lands on the direction itself, scaled to unit length. For a
        // unit direction straight behind, the half step cancels to zero and keeps the axis, the
        // three-quarter step reaches the opposite one, and `up` is left as it was. A zero
        // direction leaves the axis unturned.
        m.at = unitOr(m.at + (direction - m.at) * t, m.at);

        // A step that swings right round, or onto `right` itself, turns about `up`.
        if (m.at != -before) m.up = unitOr(cross(m.at, m.right), m.up);
        m.right = unitOr(cross(m.up, m.at), m.right);
    }
    m.pos = position;
    frame->matrix = m;
    // The matrix was written directly, so the engine has to be told that the frame moved.
    RwFrameUpdateObjects(frame);
}

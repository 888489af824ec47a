/*
 * Keeps textures in dictionaries and finds or loads them by name. The list in a dictionary and the
 * pointer in a texture mirror each other and change together, so a texture is in one dictionary at
 * most. Destroying a texture takes it out of its dictionary first and then drops one reference;
 * the object itself goes with the last one.
 */
#include "platform/engine/texture.h"

#include <algorithm>

#include "platform/engine/free_list.h"
#include "platform/engine/gl/device.h"

namespace {

RwTexDictionary* currentDictionary = nullptr;
RwTexDictionary* ownDictionary = nullptr;

bool sameName(std::string_view a, std::string_view b) {
    // Folds only A to Z, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

void leaveDictionary(RwTexture* texture) {
    if (texture->dictionary) std::erase(texture->dictionary->textures, texture);
    texture->dictionary = nullptr;
}

}  // namespace

RwTexture* RwTextureCreate(std::string_view name, RwImage image) {
    auto* texture = createObject<RwTexture>();
    if (!texture) return nullptr;
    texture->name = name;
    texture->image = std::move(image);
    return texture;
}

void releaseRef(RwTexture* texture) {
    if (--texture->refCount > 0) return;
    // The render state would otherwise keep pointing at a destroyed texture.
    if (rwRenderStates.texture == texture) rwRenderStates.texture = nullptr;
    releaseDeviceCopy(*texture);
    destroyObject(texture);
}

void RwTextureDestroy(RwTexture* texture) {
    if (!texture) return;
    leaveDictionary(texture);
    releaseRef(texture);
}

RwTexture* RwTextureRead(std::string_view name) {
    RwTexDictionary* dictionary = RwTexDictionaryGetCurrent();
    if (!dictionary) return nullptr;
    if (RwTexture* known = RwTexDictionaryFindNamedTexture(dictionary, name)) return known;

    // A failed read is not remembered, so a missing picture is looked for again on each call.
    std::optional<RwImage> image = RwImageRead(name);
    RwTexture* texture = image ? RwTextureCreate(name, std::move(*image)) : nullptr;
    if (texture) RwTexDictionaryAddTexture(dictionary, texture);
    return texture;
}

std::span<RwRGBA> RwTextureLockPalette(RwTexture* texture) {
    if (!texture || texture->image.palette.empty()) return {};
    // Flushed before the caller can edit, so that what is already batched keeps the old colours.
    flushBatch();
    texture->device.stale = true;
    return texture->image.palette;
}

RwTexDictionary* RwTexDictionaryCreate() { return createObject<RwTexDictionary>(); }

// Each RwTextureDestroy shortens the list, which is what ends the loop. Textures with other
// references live on without a dictionary.
void RwTexDictionaryDestroy(RwTexDictionary* dictionary) {
    if (!dictionary) return;
    while (!dictionary->textures.empty()) RwTextureDestroy(dictionary->textures.back());
    if (currentDictionary == dictionary) currentDictionary = nullptr;
    if (ownDictionary == dictionary) ownDictionary = nullptr;
    destroyObject(dictionary);
}

void RwTexDictionarySetCurrent(RwTexDictionary* dictionary) { currentDictionary = dictionary; }

RwTexDictionary* RwTexDictionaryGetCurrent() {
    if (currentDictionary) return currentDictionary;
    if (!ownDictionary) ownDictionary = RwTexDictionaryCreate();
    return ownDictionary;
}

void RwTexDictionaryAddTexture(RwTexDictionary* dictionary, RwTexture* texture) {
    // Also keeps a texture that is added twice to the same dictionary from being listed twice; it
    // moves to the end.
    leaveDictionary(texture);
    texture->dictionary = dictionary;
    dictionary->textures.push_back(texture);
}

RwTexture* RwTexDictionaryFindNamedTexture(const RwTexDictionary* dictionary, std::string_view name) {
    const auto& textures = dictionary->textures;
    const auto found =
        std::ranges::find_if(textures, [&](RwTexture* texture) { return sameName(texture->name, name); });
    return found == textures.end() ? nullptr : *found;
}

void RwTexDictionaryForAllTextures(RwTexDictionary* dictionary, FunctionRef<bool(RwTexture*)> callback) {
    // Walks a copy, because destroying a texture erases it from the list. The callback must not
    // destroy textures that are still to come, as the copy would still hold them.
    const std::vector<RwTexture*> textures = dictionary->textures;
    for (RwTexture* texture : textures) {
        if (!callback(texture)) return;
    }
}

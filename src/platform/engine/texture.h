// Textures and the dictionaries that own them.
//
// A texture belongs to a dictionary, and a plain pointer to it is good until it or that dictionary is destroyed.
// Materials keep their textures alive beyond that.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_state.h"
#include "platform/function_ref.h"

struct RwTexture : RwShared {
    std::string name;
    RwImage image;
    RwTextureFilter filter = RwTextureFilter::Linear;
    RwTextureAddress addressU = RwTextureAddress::Wrap;
    RwTextureAddress addressV = RwTextureAddress::Wrap;
    RwTexDictionary* dictionary = nullptr;

    // The graphics processor's copy.
    struct Device {
        unsigned handle = 0;
        bool stale = true;
        bool opaque = true;
    } device;
};

struct RwTexDictionary {
    std::vector<RwTexture*> textures;
};

// A texture in no dictionary, owned by the caller.
RwTexture* RwTextureCreate(std::string_view name, RwImage image);
// Takes it out of its dictionary and gives up the owner's reference.
void RwTextureDestroy(RwTexture* texture);

// The texture of that name (in any case) in the current dictionary; failing that, the picture of that name on the
// image path, which joins the dictionary. Null when there is neither.
RwTexture* RwTextureRead(std::string_view name);

// The 256 palette entries, to be edited before the next draw. Empty for a true-colour texture or for null.
std::span<RwRGBA> RwTextureLockPalette(RwTexture* texture);

RwTexDictionary* RwTexDictionaryCreate();
// Destroys the textures that are still in it, too.
void RwTexDictionaryDestroy(RwTexDictionary* dictionary);

// While none is set (null, or the current one destroyed) the engine uses one of its own.
void RwTexDictionarySetCurrent(RwTexDictionary* dictionary);
RwTexDictionary* RwTexDictionaryGetCurrent();

// The dictionary becomes the texture's owner.
void RwTexDictionaryAddTexture(RwTexDictionary* dictionary, RwTexture* texture);
RwTexture* RwTexDictionaryFindNamedTexture(const RwTexDictionary* dictionary, std::string_view name);
// The callback may destroy the texture that it is given. Stops when it returns false.
void RwTexDictionaryForAllTextures(RwTexDictionary* dictionary, FunctionRef<bool(RwTexture*)> callback);

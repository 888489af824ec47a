// Reading worlds, models, clips and texture dictionaries; docs/content.md describes the files.
// A bad file gives null and one line on standard error.
#pragma once

#include <string_view>

#include "platform/engine/fwd.h"
#include "platform/engine/stream.h"

enum class RwChunk { World = 0x0B, Clump = 0x10, TexDictionary = 0x16 };

// Whether the stream is the kind of file that can hold such a thing. Reports it when it is not.
bool RwStreamFindChunk(const RwStream& stream, RwChunk chunk);

// Their textures come from the current dictionary, the file itself or the image path, in that order.
RpWorld* RpWorldStreamRead(const RwStream& stream);
RpClump* RpClumpStreamRead(const RwStream& stream);

// Does not make it the current one.
RwTexDictionary* RwTexDictionaryStreamRead(const RwStream& stream);

RpHAnimAnimation* RpHAnimAnimationStreamRead(const RwStream& stream);
// The same from a path. A missing file is reported too.
RpHAnimAnimation* RpHAnimAnimationRead(std::string_view path);

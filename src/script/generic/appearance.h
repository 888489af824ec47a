// How a model looks. Instances of one type share their geometry and materials, so a change to one shows on them all.
// Everything here does nothing for an instance without a model.
#pragma once

#include <string_view>

#include "platform/engine/fwd.h"
#include "script/instance.h"

// Null for an instance without a model.
RpGeometry* geometryOf(const Instance* self);

// Whether the world pass draws this instance and collision tests meet it: RpAtomicFlag bits, or 0 for neither.
void setAtomicFlags(Instance* self, unsigned flags);

// Material colours, 0..255. A prelit model keeps its own.
void setObjectRGBA(Instance* self, int red, int green, int blue, int alpha);
void colour_object(Instance* self, int red, int green, int blue);
void alpha_object(Instance* self, int alpha);
void bright_object(Instance* self, int brightness);

// Whether the scene's lights fall on the model.
void lightMeOff(Instance* self);
void lightMeOn(Instance* self);

// The index of the first material whose texture's name contains the text, or -1.
int find_eye_material(Instance* self, std::string_view text);

// Slides the texture over the model.
void atomicScrollTexture(RpAtomic* atomic, float du, float dv);

// Makes every textured material of the model reflect the texture.
void atomicSetEnvMap(RpAtomic* atomic, RwTexture* texture, float shininess);

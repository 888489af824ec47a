// A glTF file's pictures and materials.
#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/gltf/document.h"

// Decodes every named, embedded picture into the dictionary.
void readNamedTextures(const GltfDocument& document, RwTexDictionary* dictionary);

// In the file's order.
std::vector<Ref<RpMaterial>> readMaterials(const GltfDocument& document);

// From channels of 0..1.
RwRGBA colorFromUnit(double red, double green, double blue, double alpha);

// A glTF file's meshes.
#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/gltf/rig.h"

// Every mesh of the scene as one geometry, skinned to the rig unless that is empty.
Ref<RpGeometry> readGeometry(const GltfDocument& document, const GltfRig& rig);

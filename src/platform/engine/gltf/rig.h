// Which of a glTF file's nodes are bones, and the clip that moves them.
#pragma once

#include "platform/engine/gltf/document.h"

// Everything is by bone number, but for `boneOfNode`.
struct GltfRig {
    std::vector<int> boneOfNode;  // -1 for a node that is no bone
    std::vector<int> parents;
    std::vector<RpHAnimKey> restPose;
    std::vector<RwMatrix> inverseBind;
    RwMatrix above;  // the transform of whatever the root bones hang from

    bool empty() const { return parents.empty(); }
};

// The bones of the file's skin; none when it has no skin.
GltfRig readSkinRig(const GltfDocument& document);

// The file's first animation.
Ref<RpHAnimAnimation> readClip(const GltfDocument& document);

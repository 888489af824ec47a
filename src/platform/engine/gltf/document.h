// A parsed glTF file, and checked access to what is in it. For the readers in this folder and loading.cpp only.
#pragma once

#include <tiny_gltf.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/engine/skeleton.h"

// Why a file is refused. It never leaves the loading functions.
using BadContent = std::runtime_error;

inline void require(bool sound, const char* complaint) {
    if (!sound) throw BadContent(complaint);
}

template <class T>
T* requireMemory(T* created) {
    require(created, "the engine's memory is full");
    return created;
}

// The element that a number in the file refers to.
template <class T>
const T& element(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= std::ssize(list))
        throw BadContent("there is no " + std::string(what) + ' ' + std::to_string(index));
    return list[index];
}

// An accessor's contents as finite floats.
struct GltfTable {
    int width = 0;
    std::vector<float> values;

    int size() const { return width ? static_cast<int>(values.size()) / width : 0; }
    const float* operator[](int row) const { return &values[static_cast<std::size_t>(row) * width]; }
    RwV3d vector(int row) const { return {(*this)[row][0], (*this)[row][1], (*this)[row][2]}; }
};

struct GltfNode {
    int parent = -1;
    RpHAnimKey local;
    RwMatrix world;
};

class GltfDocument {
public:
    static bool recognises(ByteView file);

    explicit GltfDocument(ByteView file);

    // Rows of `minWidth` to `maxWidth` numbers.
    GltfTable table(int accessor, int minWidth, int maxWidth) const;
    ByteView bufferView(int index) const;

    tinygltf::Model model;
    std::vector<GltfNode> nodes;  // beside model.nodes
    std::vector<int> scene;       // the nodes of the scene, depth first

private:
    void linkNodes();
    std::vector<int> sceneRoots() const;
    void placeNodes();
    void applySparse(const tinygltf::Accessor& accessor, GltfTable& table) const;
};

// A unit quaternion from x, y, z, w.
RtQuat unitRotation(const float* xyzw);

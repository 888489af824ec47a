// The graphics processor's copies of textures and vertices.
#pragma once

#include "platform/engine/gl/device.h"
#include "platform/engine/gl/shaders.h"

struct Sampling {
    RwTextureAddress addressU;
    RwTextureAddress addressV;
    RwTextureFilter filter;
    bool mipmapped;
};

// Uploads the picture first if it is new or has changed.
void bindTexture(TextureUnit unit, RwTexture& texture, const Sampling& sampling);

// A vertex array with its buffer, laid out as RwIm3DVertex.
struct VertexBuffer {
    unsigned array = 0;
    unsigned buffer = 0;
    bool opaque = true;  // every vertex has full alpha

    // Both leave it bound.
    void upload(std::span<const RwIm3DVertex> vertices, bool changesOften);
    void bind() const;
};

struct DeviceMesh {
    // The indices of one material's triangles.
    struct Run {
        int material;
        int first;
        int count;
    };

    VertexBuffer vertices;
    unsigned indexBuffer = 0;
    std::vector<Run> runs;
};

// Binds the geometry's mesh, brought up to date and bent by the bones, if any.
const DeviceMesh& bindMesh(RpGeometry& geometry, std::span<const RwMatrix> bones);

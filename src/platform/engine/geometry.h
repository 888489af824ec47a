// Triangle meshes and their materials. All clones of an atomic share one geometry, and see each other's edits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/frame.h"
#include "platform/engine/texture.h"

struct RpMaterial : RwShared {
    RwRGBA color{255, 255, 255, 255};  // counts when the geometry has kGeometryModulateMaterialColor
    Ref<RwTexture> texture;            // assign to swap it; null draws untextured

    // A reflection, added to the surface on atomics with `materialEffects`.
    struct EnvMap {
        Ref<RwTexture> texture;
        Ref<RwFrame> frame;  // in whose axes the map lies; null for the drawing camera's
        float coefficient = 0.0f;
    } envMap;
};

RpMaterial* RpMaterialCreate();
void RpMaterialDestroy(RpMaterial* material);

enum RpGeometryFlag : unsigned {
    kGeometryPrelit = 0x08,  // starts from `colors`; lights add to them
    kGeometryLight = 0x20,   // takes light; with neither flag it is drawn at full brightness
    kGeometryModulateMaterialColor = 0x40,
};

struct RpTriangle {
    std::array<int, 3> vertIndex{};
    int matIndex = 0;
};

struct RwTexCoords {
    float u = 0.0f;
    float v = 0.0f;
};

// The bones that move one vertex. The weights sum to 1, the greatest first.
struct RpSkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct RpSkin {
    std::vector<RpSkinWeights> vertices;  // empty for a rigid geometry
    std::vector<RwMatrix> inverseBind;    // from model space to each bone's
};

struct RpGeometry : RwShared {
    unsigned flags = 0;

    // One element for each vertex in all four. Write them between RpGeometryLock and RpGeometryUnlock.
    std::vector<RwV3d> vertices;
    std::vector<RwV3d> normals;
    std::vector<RwRGBA> colors;
    std::vector<RwTexCoords> texCoords;

    std::vector<RpTriangle> triangles;  // fixed once it has been drawn
    std::vector<Ref<RpMaterial>> materials;
    RpSkin skin;
    RwSphere boundingSphere;  // for culling and collision; yours to overwrite

    bool locked = false;
    bool stale = true;                  // the graphics processor's copy is out of date
    struct DeviceMesh* mesh = nullptr;  // that copy
};

// White vertices at the origin, no triangles, no materials.
RpGeometry* RpGeometryCreate(int numVertices, unsigned flags);
void RpGeometryDestroy(RpGeometry* geometry);

// Edits show at the next draw, even while the geometry is still locked. The bounding sphere is left alone.
inline void RpGeometryLock(RpGeometry* geometry) { geometry->locked = geometry->stale = true; }
inline void RpGeometryUnlock(RpGeometry* geometry) {
    geometry->locked = false;
    geometry->stale = true;
}

// A sphere around the vertices as they are now.
[[nodiscard]] RwSphere RpGeometryCalcBoundingSphere(const RpGeometry* geometry);
// Moves the vertices, the normals and the bounding sphere.
void RpGeometryTransform(RpGeometry* geometry, const RwMatrix& by);

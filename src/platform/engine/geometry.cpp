/*
 * Makes, counts and frees materials and geometries, and measures and moves a geometry's vertices.
 * Objects come from a free list and go back to it when the last reference is given up. Edits here
 * change only the arrays in main memory and mark the geometry stale, so that the next draw uploads
 * them.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/bounds.h"
#include "platform/engine/free_list.h"
#include "platform/engine/gl/device.h"

RpMaterial* RpMaterialCreate() { return createObject<RpMaterial>(); }

void releaseRef(RpMaterial* material) {
    if (--material->refCount == 0) destroyObject(material);
}

void RpMaterialDestroy(RpMaterial* material) {
    if (material) releaseRef(material);
}

RpGeometry* RpGeometryCreate(int numVertices, unsigned flags) {
    auto* geometry = createObject<RpGeometry>();
    if (!geometry) return nullptr;
    geometry->flags = flags;
    geometry->vertices.resize(numVertices);
    geometry->normals.resize(numVertices);
    geometry->colors.resize(numVertices, {255, 255, 255, 255});
    geometry->texCoords.resize(numVertices);
    return geometry;
}

// The device copy has to go first: it hangs from the geometry, and nothing else here leads to it.
void releaseRef(RpGeometry* geometry) {
    if (--geometry->refCount > 0) return;
    releaseDeviceCopy(*geometry);
    destroyObject(geometry);
}

void RpGeometryDestroy(RpGeometry* geometry) {
    if (geometry) releaseRef(geometry);
}

// Centred on the bounding box, so not always the tightest sphere. Vertices at x = 0 and x = 4 give
// centre 2 and radius 2.
RwSphere RpGeometryCalcBoundingSphere(const RpGeometry* geometry) {
    const RwV3d center = boxCenter(RwBBoxCalculate(geometry->vertices));
    float farthest = 0.0f;
    for (const RwV3d& vertex : geometry->vertices) farthest = std::max(farthest, distanceSquared(vertex, center));
    return {center, std::sqrt(farthest)};
}

void RpGeometryTransform(RpGeometry* geometry, const RwMatrix& by) {
    RwV3dTransformPoints(geometry->vertices, geometry->vertices, by);
    // Uneven scaling would tilt normals off their surfaces, so they get their own matrix and are
    // made unit length again.
    const RwMatrix turn = normalMatrix(by);
    for (RwV3d& normal : geometry->normals) normal = unit(transformVector(normal, turn));
    geometry->boundingSphere = transformSphere(geometry->boundingSphere, by);
    geometry->stale = true;
}

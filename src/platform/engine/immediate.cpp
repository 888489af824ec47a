/*
 * Turns 2D and 3D primitives into plain triangle lists, appended to the batch that openBatch
 * returns for the space and texture. 2D calls bring their vertices along. 3D calls share
 * `transformed`: RwIm3DTransform fills it with world-space copies, the Render calls read it by
 * index, and RwIm3DEnd empties it. While it is empty the 3D Render calls do nothing, which also
 * covers a refused Transform or one made without a view.
 */
#include "platform/engine/immediate.h"

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/gl/device.h"
#include "platform/engine/gl/view.h"

namespace {

// As many as a 16-bit index can reach, 0 to 65535.
constexpr std::size_t kMaxVertices = 65536;

// The vertices between RwIm3DTransform and RwIm3DEnd, in world space. Empty when nothing is being drawn.
std::vector<RwIm3DVertex> transformed;
RwIm3DFormat transformedFormat = RwIm3DFormat::Textured;

// The order in which a primitive visits its vertices: by a list of indices, or one after the other.
struct Order {
    std::size_t size;
    const RwImVertexIndex* indices = nullptr;

    std::size_t operator[](std::size_t i) const { return indices ? indices[i] : i; }
};

RwIm3DVertex batchVertex(const RwIm3DVertex& vertex) { return vertex; }
RwIm3DVertex batchVertex(const RwIm2DVertex& vertex) {
    return {{vertex.x, vertex.y, vertex.z}, vertex.color, vertex.u, vertex.v};
}

template <class Vertex>
void addTriangles(std::vector<RwIm3DVertex>& batch, RwPrimitive primitive, std::span<const Vertex> vertices,
                  Order order) {
    // i is the last corner of a triangle, so fewer than three vertices give none and a list's
    // leftovers are dropped. Odd strip triangles are swapped to keep the winding: four vertices
    // give 0 1 2 and 2 1 3. Skipping a triangle does not upset this, as the parity comes from i.
    for (std::size_t i = 2; i < order.size; i += primitive == RwPrimitive::TriList ? 3 : 1) {
        std::size_t corners[] = {order[primitive == RwPrimitive::TriFan ? 0 : i - 2], order[i - 1], order[i]};
        if (primitive == RwPrimitive::TriStrip && i % 2 == 1) std::swap(corners[0], corners[1]);
        if (corners[0] >= vertices.size() || corners[1] >= vertices.size() || corners[2] >= vertices.size()) continue;
        for (std::size_t corner : corners) batch.push_back(batchVertex(vertices[corner]));
    }
}

// A quad one screen pixel wide, so that the line grows with the window. It covers the pixel at `from` and stops
// short of the one at `to`, which the next segment covers.
void addLine(std::vector<RwIm3DVertex>& batch, const RwIm3DVertex& from, const RwIm3DVertex& to) {
    // From (10, 20) to (15, 20), `along` is (0.5, 0), `across` is (0, 0.5) and `shift` is (0,
    // 0.5), so the quad spans x 10 to 15 and y 20 to 21: pixels 10 to 14 of row 20.
    const RwV3d along = unit({to.pos.x - from.pos.x, to.pos.y - from.pos.y, 0.0f}) * 0.5f;
    const RwV3d across{-along.y, along.x, 0.0f};
    const RwV3d shift = RwV3d{0.5f, 0.5f, 0.0f} - along;
    RwIm3DVertex quad[] = {from, from, to, to};
    for (int i = 0; i < 4; ++i) quad[i].pos += shift + (i % 2 ? across : -across);
    addTriangles<RwIm3DVertex>(batch, RwPrimitive::TriStrip, quad, {4});
}

void render2D(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices, Order order) {
    if (!RwEngineIsSubmitting()) return;
    std::vector<RwIm3DVertex>& batch = openBatch(DrawSpace::Screen, rwRenderStates.texture);
    if (primitive != RwPrimitive::LineStrip) return addTriangles(batch, primitive, vertices, order);
    for (std::size_t i = 1; i < order.size; ++i) {
        // An index out of range loses the segments that meet at it, and the rest of the strip is
        // still drawn.
        if (order[i - 1] >= vertices.size() || order[i] >= vertices.size()) continue;
        addLine(batch, batchVertex(vertices[order[i - 1]]), batchVertex(vertices[order[i]]));
    }
}

void render3D(RwPrimitive primitive, Order order) {
    if (!currentView || transformed.empty() || primitive == RwPrimitive::LineStrip) return;
    RwTexture* texture = transformedFormat == RwIm3DFormat::Textured ? rwRenderStates.texture : nullptr;
    addTriangles<RwIm3DVertex>(openBatch(DrawSpace::World, texture), primitive, transformed, order);
}

}  // namespace

void RwIm2DRenderPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices) {
    render2D(primitive, vertices, {vertices.size()});
}

void RwIm2DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices,
                                  std::span<const RwImVertexIndex> indices) {
    render2D(primitive, vertices, {indices.size(), indices.data()});
}

bool RwIm3DTransform(std::span<const RwIm3DVertex> vertices, const RwMatrix* matrix, RwIm3DFormat format) {
    // Cleared first, so that a refused call leaves none of the previous vertices to draw.
    transformed.clear();
    if (vertices.empty() || vertices.size() > kMaxVertices) return false;
    if (!currentView) return true;

    transformed.assign(vertices.begin(), vertices.end());
    transformedFormat = format;
    if (matrix) {
        for (RwIm3DVertex& vertex : transformed) vertex.pos = transformPoint(vertex.pos, *matrix);
    }
    return true;
}

void RwIm3DRenderPrimitive(RwPrimitive primitive) { render3D(primitive, {transformed.size()}); }

void RwIm3DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwImVertexIndex> indices) {
    render3D(primitive, {indices.size(), indices.data()});
}

void RwIm3DRenderTriangle(int a, int b, int c) {
    // Checked as int, before narrowing: 65536 would turn into index 0 and draw a wrong triangle.
    for (int index : {a, b, c}) {
        if (index < 0 || index >= std::ssize(transformed)) return;
    }
    const RwImVertexIndex indices[] = {static_cast<RwImVertexIndex>(a), static_cast<RwImVertexIndex>(b),
                                       static_cast<RwImVertexIndex>(c)};
    RwIm3DRenderIndexedPrimitive(RwPrimitive::TriList, indices);
}

void RwIm3DEnd() { transformed.clear(); }

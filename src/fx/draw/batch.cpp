/*
 * Gathers triangles in the shared buffers and draws them with indexed calls. Both shapes go
 * through add, which flushes first when the new one would not fit, and each flush empties the
 * buffers, so that the next call numbers its vertices from 0 again.
 */
#include "fx/draw/batch.h"

#include "platform/engine/render_state.h"

namespace {

constexpr RwImVertexIndex kTriangleOrder[] = {0, 1, 2};
constexpr RwImVertexIndex kQuadOrder[] = {0, 1, 2, 2, 1, 3};

// Where the apex lies in the picture, when the base runs along its lower edge.
constexpr float kApexV = 0.1339746f;

}  // namespace

void TriangleBatch::useTexture(RwTexture* texture) {
    if (texture == RwRenderStateGet(kStateTexture)) return;
    // The triangles held so far belong to the old texture, so they must be drawn before the state
    // changes.
    flush();
    RwRenderStateSet(kStateTexture, texture);
}

void TriangleBatch::addTriangle(const std::array<RwIm3DVertex, 3>& corners) { add(corners, kTriangleOrder); }

void TriangleBatch::addQuad(const std::array<RwIm3DVertex, 4>& corners) { add(corners, kQuadOrder); }

void TriangleBatch::add(std::span<const RwIm3DVertex> corners, std::span<const RwImVertexIndex> order) {
    if (vertexCount_ + corners.size() > vertices_buffer.size() || indexCount_ + order.size() > indices_buffer.size()) {
        flush();
    }
    for (const RwImVertexIndex corner : order) {
        // Corners count from the shape's own first vertex: a quad added after 8 vertices stores 8,
        // 9, 10, 10, 9, 11. This has to come before the vertices are copied, which moves
        // vertexCount_ on.
        indices_buffer[indexCount_++] = static_cast<RwImVertexIndex>(vertexCount_ + corner);
    }
    for (const RwIm3DVertex& corner : corners) vertices_buffer[vertexCount_++] = corner;
}

void TriangleBatch::flush() {
    // If the transform fails, the triangles are dropped, and RwIm3DEnd is not called.
    if (vertexCount_ > 0 && RwIm3DTransform({vertices_buffer.data(), vertexCount_}, matrix_)) {
        RwIm3DRenderIndexedPrimitive(RwPrimitive::TriList, {indices_buffer.data(), indexCount_});
        RwIm3DEnd();
    }
    vertexCount_ = indexCount_ = 0;
}

std::array<RwIm3DVertex, 3> spriteTriangle(const RwV3d& centre, const RwV3d& right, const RwV3d& up, float side,
                                           RwRGBA colour) {
    const float half = 0.5f * side;
    // The height is 1.732 half sides, or 0.866 of the side, and the picture is used over 1 - 0.134
    // = 0.866 of its height, so it keeps its proportions.
    return {vertexAt(centre + up * (kApexDistance * half), colour, 0.5f, kApexV),
            vertexAt(centre + (right - up * kBaseDistance) * half, colour, 1.0f, 1.0f),
            vertexAt(centre - (right + up * kBaseDistance) * half, colour, 0.0f, 1.0f)};
}

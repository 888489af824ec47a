// Collects the triangles of one draw callback, and sends them to the engine in as few calls as the buffers allow.
#pragma once

#include <array>

#include "platform/engine/fwd.h"
#include "platform/engine/immediate.h"

// The one batch's storage: only one can be open at a time.
inline std::array<RwIm3DVertex, 5000> vertices_buffer;
inline std::array<RwImVertexIndex, 7500> indices_buffer;

// It draws with the render states as they are when it is full, changes its texture or goes out of scope.
class TriangleBatch {
public:
    // Without a matrix the vertices are in world space.
    explicit TriangleBatch(const RwMatrix* matrix = nullptr) : matrix_(matrix) {}
    ~TriangleBatch() { flush(); }
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Sets the texture state, for the triangles from here on.
    void useTexture(RwTexture* texture);

    void addTriangle(const std::array<RwIm3DVertex, 3>& corners);

    // The triangles (0, 1, 2) and (2, 1, 3).
    void addQuad(const std::array<RwIm3DVertex, 4>& corners);

private:
    void add(std::span<const RwIm3DVertex> corners, std::span<const RwImVertexIndex> order);
    void flush();

    const RwMatrix* matrix_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
};

constexpr RwIm3DVertex vertexAt(const RwV3d& pos, RwRGBA colour, float u, float v) { return {pos, colour, u, v, {}}; }

// The distances from the centre of an equilateral triangle to its apex and to its base, in half sides.
inline constexpr float kApexDistance = 1.1547005f;
inline constexpr float kBaseDistance = 0.57735026f;

// The equilateral triangle that shows a sprite, in the plane of two unit axes.
std::array<RwIm3DVertex, 3> spriteTriangle(const RwV3d& centre, const RwV3d& right, const RwV3d& up, float side,
                                           RwRGBA colour);

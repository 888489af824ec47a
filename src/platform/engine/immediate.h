// Immediate-mode drawing: unlit, with the render states as they are at each Render call.
// Consecutive calls with equal states go to the graphics processor as one batch, so small calls are cheap.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/matrix.h"

enum class RwPrimitive { TriList, TriStrip, TriFan, LineStrip /* 2D only */ };

using RwImVertexIndex = std::uint16_t;

constexpr float RwIm2DGetNearScreenZ() { return 0.0f; }

// A point of the 640 x 480 screen, y down. Texture coordinate v = 0 is the picture's top.
struct RwIm2DVertex {
    float x = 0.0f;
    float y = 0.0f;
    RwRGBA color;
    float u = 0.0f;
    float v = 0.0f;
    float z = RwIm2DGetNearScreenZ();  // depth, 0..1
};

void RwIm2DRenderPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices);
void RwIm2DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices,
                                  std::span<const RwImVertexIndex> indices);

struct RwIm3DVertex {
    RwV3d pos;
    RwRGBA color;
    float u = 0.0f;
    float v = 0.0f;
    RwV3d normal;  // for the game's own use
};

enum class RwIm3DFormat {
    Colored,   // drawn untextured, whatever the texture state
    Textured,  // has texture coordinates
};

// Takes a copy of the vertices for the Render calls that follow, until RwIm3DEnd. A null matrix means that they are
// in world space. Fails for no vertices or more than 65536.
bool RwIm3DTransform(std::span<const RwIm3DVertex> vertices, const RwMatrix* matrix = nullptr,
                     RwIm3DFormat format = RwIm3DFormat::Textured);
// Triangles with an index out of range are left out.
void RwIm3DRenderPrimitive(RwPrimitive primitive);
void RwIm3DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwImVertexIndex> indices);
void RwIm3DRenderTriangle(int a, int b, int c);
void RwIm3DEnd();

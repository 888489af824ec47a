// The engine's dealings with OpenGL. Draw only while RwEngineIsSubmitting(); the rest may be called at any time.
#pragma once

#include <span>

#include "platform/engine/geometry.h"
#include "platform/engine/gl/lighting.h"
#include "platform/engine/immediate.h"

enum class DrawSpace { Screen, World };

void clearPicture(const RwRGBA& color);

// Immediate triangles wait in a batch for as long as the render states stay the same.
// Returns the batch, for the caller to add triples of vertices to.
std::vector<RwIm3DVertex>& openBatch(DrawSpace space, RwTexture* texture);
void flushBatch();

struct GeometryDraw {
    RwMatrix toWorld;
    const Lighting* lighting = nullptr;  // null when it takes no light
    std::span<const RwMatrix> bones;     // in model space; empty to draw it as modelled
    bool materialEffects = false;
};

// Needs a current view.
void drawGeometry(RpGeometry& geometry, const GeometryDraw& draw);

void releaseDeviceCopy(RwTexture& texture);
void releaseDeviceCopy(RpGeometry& geometry);

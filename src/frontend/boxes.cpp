/*
 * Turns rectangles, icons, lines and outlines into coloured two-dimensional vertices and passes
 * them to the immediate-mode renderer. Filled rectangles and pictures go through drawPicture to
 * drawStrip as a strip of four corners, while polygons and lines go through drawPlain, which
 * clears the texture first. Both leave their texture state set, so a later draw must choose its
 * own.
 */
#include "frontend/boxes.h"

#include <vector>

#include "frame/maths.h"
#include "platform/engine/immediate.h"
#include "platform/engine/render_state.h"
#include "world/banks/banks.h"

namespace {

// By ButtonPicture, from 1.
constexpr SpriteId kButtonSprites[] = {kSpriteButtonA, kSpriteButtonX,   kSpriteButtonB,
                                       kSpriteButtonY, kSpriteButtonPad, kSpriteButtonWide};

RwRGBA greyColour(int grey, int alpha) { return {toByte(grey), toByte(grey), toByte(grey), toByte(alpha)}; }

void drawPlain(RwPrimitive primitive, std::initializer_list<RwV2d> points, RwRGBA colour, bool closed) {
    std::vector<RwIm2DVertex> vertices;
    for (const RwV2d& point : points) vertices.push_back({point.x, point.y, colour});
    // A line strip does not return to its start, so the first point is repeated: four corners
    // become five vertices. A closed shape therefore needs at least one point.
    if (closed) vertices.push_back(vertices.front());
    RwRenderStateSet(kStateTexture, nullptr);
    RwIm2DRenderPrimitive(primitive, vertices);
}

}  // namespace

void drawStrip(RwTexture* texture, const ScreenCorner (&corners)[4]) {
    RwIm2DVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const auto& [pos, uv, colour] = corners[i];
        vertices[i] = {pos.x, pos.y, colour, uv.x, uv.y};
    }
    RwRenderStateSet(kStateTexture, texture);
    RwIm2DRenderPrimitive(RwPrimitive::TriStrip, vertices);
}

void drawPicture(RwTexture* texture, const Rect2d& rect, const Rect2d& uv, RwRGBA colour) {
    // The two triangles share the diagonal from bottom right to top left. Corners listed in order
    // around the edge would fold the strip over itself.
    drawStrip(texture, {{{rect.right, rect.top}, {uv.right, uv.top}, colour},
                        {{rect.right, rect.bottom}, {uv.right, uv.bottom}, colour},
                        {{rect.left, rect.top}, {uv.left, uv.top}, colour},
                        {{rect.left, rect.bottom}, {uv.left, uv.bottom}, colour}});
}

void drawRect(const Rect2d& rect, RwRGBA colour) { drawPicture(nullptr, rect, {}, colour); }

void drawPolygon(std::initializer_list<RwV2d> corners, RwRGBA colour) {
    drawPlain(RwPrimitive::TriFan, corners, colour, false);
}

void drawLine(RwV2d from, RwV2d to, RwRGBA colour) { drawPlain(RwPrimitive::LineStrip, {from, to}, colour, false); }

void drawOutline(std::initializer_list<RwV2d> corners, RwRGBA colour) {
    drawPlain(RwPrimitive::LineStrip, corners, colour, true);
}

void drawFrame(const Rect2d& rect, RwRGBA colour) {
    const auto& [left, top, right, bottom] = rect;
    drawOutline({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, colour);
}

void useAlphaBlending() { RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha); }

void renderCuboid(RwRGBA colour, float x, float y, float w, float h) {
    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSet(kStateFog, false);
    useAlphaBlending();
    drawRect(rectAt(x, y, w, h), colour);
}

void renderIcon(RwTexture* texture, int grey, int alpha, float x, float y, float w, float h) {
    drawPicture(texture, rectAt(x, y, w, h), kWholeTexture, greyColour(grey, alpha));
}

void renderSplitIcon(RwTexture* texture, int grey, int alpha, float x, float y, float w, float h, float fraction) {
    // Position and texture are cut by the same share, so the picture is cropped and not squeezed.
    // With h = 64 and fraction = 0.25, the top edge moves down by 48 and v runs from 0.75 to 1.
    // The fraction is not clamped here.
    const float hidden = 1.0f - fraction;
    drawPicture(texture, {x, y + h * hidden, x + w, y + h}, {0.0f, hidden, 1.0f, 1.0f}, greyColour(grey, alpha));
}

void renderX(ButtonPicture button, float x, float y, float w, float h, RwRGBA colour) {
    // The enumeration starts at 1 and the array at 0.
    if (RwTexture* picture = sprites[kButtonSprites[static_cast<int>(button) - 1]]) {
        drawPicture(picture, rectAt(x, y, w, h), kWholeTexture, colour);
    }
}

// Rectangles, outlines, icons and button pictures in the 640 x 480 screen space.
// Each routine changes only the render states that it names.
#pragma once

#include <initializer_list>

#include "frame/scene.h"
#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

inline constexpr float kScreenMiddleX = kScreenWidth / 2;
inline constexpr float kScreenMiddleY = kScreenHeight / 2;

inline constexpr RwRGBA kTitleColour{249, 180, 0, 255};
inline constexpr RwRGBA kHighlightColour{240, 240, 0, 200};  // the chosen row, outlines, hints and counters
inline constexpr RwRGBA kTextColour{255, 255, 255, 180};
inline constexpr RwRGBA kDisabledColour{170, 170, 170, 128};
inline constexpr RwRGBA kPanelColour{5, 5, 5, 128};
inline constexpr RwRGBA kPictureColour{255, 255, 255, 255};  // shows a texture as it is
inline constexpr RwRGBA kBlackoutColour{0, 0, 0, 255};

// Screen pixels, or texture coordinates.
struct Rect2d {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

inline constexpr Rect2d kWholeScreen{0.0f, 0.0f, kScreenWidth, kScreenHeight};
inline constexpr Rect2d kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

constexpr Rect2d rectAt(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

enum class ButtonPicture { A = 1, X = 2, B = 3, Y = 4, Directions = 5, EngineLogo = 6 };

// Source alpha over inverse source alpha.
void useAlphaBlending();

// A filled rectangle, blended by its alpha, with fog off.
void renderCuboid(RwRGBA colour, float x, float y, float w, float h);

// The whole texture, or a plain rectangle for none. The caller sets blending and vertex alpha.
void renderIcon(RwTexture* texture, int grey, int alpha, float x, float y, float w, float h);

// The lowest `fraction` of the same icon: a gauge that fills from the bottom up.
void renderSplitIcon(RwTexture* texture, int grey, int alpha, float x, float y, float w, float h, float fraction);

// Draws nothing when the level has not loaded the picture.
void renderX(ButtonPicture button, float x, float y, float w, float h, RwRGBA colour);

// The shapes that the screens are made of. They set the texture and nothing else.

struct ScreenCorner {
    RwV2d pos;
    RwV2d uv;
    RwRGBA colour;
};

void drawStrip(RwTexture* texture, const ScreenCorner (&corners)[4]);
void drawPicture(RwTexture* texture, const Rect2d& rect, const Rect2d& uv, RwRGBA colour);
void drawRect(const Rect2d& rect, RwRGBA colour);
void drawPolygon(std::initializer_list<RwV2d> corners, RwRGBA colour);  // convex
void drawLine(RwV2d from, RwV2d to, RwRGBA colour);
void drawOutline(std::initializer_list<RwV2d> corners, RwRGBA colour);  // closed
void drawFrame(const Rect2d& rect, RwRGBA colour);

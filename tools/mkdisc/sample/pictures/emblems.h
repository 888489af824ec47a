// Motifs that several of the pictures share.
#pragma once

#include "mkdisc/kit/image.h"

enum class Button { A, B, X, Y, Z };

inline constexpr int kNight = 0x141a38, kDeepNight = 0x070a1a, kAmber = 0xffc860, kCream = 0xfff2d0;

// Runs from one colour to the other between two heights of the picture.
kit::Ink downwards(kit::Colour top, kit::Colour bottom, float from = 0, float to = 1);

// Sizes are fractions of the picture's height.
void drawButton(kit::Image& image, Button button, kit::Vec2 centre, float radius);
void drawControlPad(kit::Image& image, kit::Vec2 centre, float radius);
void drawLantern(kit::Image& image, kit::Vec2 centre, float height);

// Outlines that fit a circle of radius 1, with y up.
kit::Outline flameOutline();
kit::Outline heartOutline();

// An outline put into a picture of any proportions without being stretched.
kit::Outline fitted(const kit::Image& image, const kit::Outline& outline, kit::Vec2 centre, float scale);

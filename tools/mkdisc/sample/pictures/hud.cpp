// Gauges, shot icons and button prompts. Frames and icons are keyed by brightness, so they are painted bright.

#include "mkdisc/sample/pictures/emblems.h"
#include "mkdisc/sample/pictures/painters.h"

using namespace kit;

namespace {

constexpr int kSide = 64;
constexpr Vec2 kMiddle{0.5, 0.5};
constexpr Colour kEmpty = 0xe0e0e0;

Image roundel(Colour colour) {
    // The ring has the radius of the dark disc, so it covers the disc's edge.
    return Image(kSide, kSide).dot(kMiddle, 0.45f, colour.times(0.3f)).ring(kMiddle, 0.45f, 0.055f, colour);
}

Image fireIcon(Colour outer, Colour inner) {
    // The inner flame is painted last and sits lower, so that both rise from nearly the same foot:
    // 0.48 + 0.32 = 0.80 and 0.6 + 0.17 = 0.77.
    return roundel(outer)
        .shape(placed(flameOutline(), {0.5, 0.48}, 0.32f), outer)
        .shape(placed(flameOutline(), {0.5, 0.6}, 0.17f), inner);
}

Image iceIcon(Colour colour) {
    Image image = roundel(colour);
    for (const Vec2& way : star(6, 1, 1)) {
        // At right angles to the branch. It spreads the two ends of a barb, whose point lies
        // further in, at 0.18 of the picture's height against 0.27.
        const Vec2 side = Vec2{way.y, -way.x} * 0.08f;
        image.stroke(placed({{}, way * 0.32f}, kMiddle), 0.05f, colour)
            .stroke(placed({way * 0.27f + side, way * 0.18f, way * 0.27f - side}, kMiddle), 0.035f, colour);
    }
    return image;
}

// The health gauge is a lantern, whose glass runs from row 5 to row 59 of 64.
const Outline kGlass{{0.42, 0.078}, {0.58, 0.078}, {0.72, 0.3}, {0.66, 0.922}, {0.34, 0.922}, {0.28, 0.3}};

// Uses the same outline and picture size as healthFrame(), so that the fill lies exactly within
// the rim. Change them together.
Image healthFill() {
    return Image(128, 128)
        .shape(kGlass, downwards(0xffc848, 0xe04020))
        .shape(placed(flameOutline(), {0.5, 0.62}, 0.17f), Colour(kCream).withAlpha(0.85f));
}

Image healthFrame() {
    // The first point is added again at the end, because a stroke does not close itself.
    Outline rim = kGlass;
    rim.push_back(kGlass[0]);
    return Image(128, 128)
        .stroke(rim, 0.035f, 0xffe8b0)
        .stroke({{0.24, 0.3}, {0.76, 0.3}}, 0.045f, 0xffe8b0)
        .stroke({{0.3, 0.95}, {0.7, 0.95}}, 0.06f, 0xffe8b0)
        .stroke({{0.46, 0.04}, {0.54, 0.04}}, 0.06f, 0xffe8b0);
}

// An upright phial, between two positions across the picture.
Image phialFrame(float left, float right) {
    // The bright shape is painted first and the dark one over it, which leaves a bright rim 0.06
    // wide at the sides. For 0.3 to 0.62, the rim starts at 0.22, the dark at 0.28 and the fill at
    // 0.3.
    return Image(64, 128)
        .rect({left - 0.08f, 0.01}, {right + 0.08f, 0.99}, 0xe0f0ff, 0.11f)
        .rect({left - 0.02f, 0.04}, {right + 0.02f, 0.96}, 0x304060, 0.085f);
}

// Needs the same left and right as its frame, or the fill would not line up with the dark inside.
Image phialFill(float left, float right, Colour top, Colour bottom) {
    return Image(64, 128).rect({left, 0.05}, {right, 0.95}, downwards(top, bottom), 0.075f);
}

Image prompt(Button button) {
    Image image(kSide, kSide);
    drawButton(image, button, kMiddle, 0.44f);
    return image;
}

Image padPrompt() {
    Image image(kSide, kSide);
    drawControlPad(image, kMiddle, 0.46f);
    return image;
}

}  // namespace

// Go by the button passed here and not by the name of the picture: square01 shows B and circ01
// shows X. The entries ending in _g are the same icons in kEmpty, so a change of shape reaches
// both versions.
Painters hudPainters() {
    return {
        {"spirit", [] { return roundel(0xfff0c0).shape(placed(star(4, 0.34f, 0.11f), kMiddle), 0xffffff); }},
        {"fire", [] { return fireIcon(0xffb070, 0xfff8d0); }},
        {"fire_g", [] { return fireIcon(kEmpty, 0xffffff); }},
        {"ice", [] { return iceIcon(0xb0e8ff); }},
        {"ice_g", [] { return iceIcon(kEmpty); }},
        {"power",
         [] {
             return Image(kSide, kSide)
                 .halo(kMiddle, 0.5f, 0x70ffff)
                 .shape(placed(star(4, 0.36f, 0.15f), kMiddle), 0xe0ffff);
         }},
        {"life1", healthFrame},
        {"life2", healthFill},
        {"speed1", [] { return phialFrame(0.3f, 0.62f); }},
        {"speed2", [] { return phialFill(0.3f, 0.62f, 0xb0f0ff, 0x7850e8); }},
        {"dyno1", [] { return phialFrame(0.22f, 0.78f); }},
        {"dyno2", [] { return phialFill(0.22f, 0.78f, 0xfff060, 0x30c040); }},
        {"x01", [] { return prompt(Button::A); }},
        {"square01", [] { return prompt(Button::B); }},
        {"circ01", [] { return prompt(Button::X); }},
        {"tri01", [] { return prompt(Button::Y); }},
        {"dpad", padPrompt},
    };
}

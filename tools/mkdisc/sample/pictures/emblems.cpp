/*
 * Draws buttons, a control pad and a lantern into pictures of any proportions, and makes the flame
 * and heart outlines. The motifs are laid out around (0, 0) with y up, and fitted() turns them
 * into picture positions, where y runs down. The drawing functions paint straight into the image
 * they are given, from back to front, so the order of their calls decides what covers what.
 */
#include "mkdisc/sample/pictures/emblems.h"

using namespace kit;

Ink downwards(Colour top, Colour bottom, float from, float to) {
    // `from` and `to` must differ, as their distance is the divisor. Heights outside them keep the
    // nearer colour.
    return [=](float, float v) { return blend(top, bottom, saturate((v - from) / (to - from))); };
}

Outline fitted(const Image& image, const Outline& outline, Vec2 centre, float scale) {
    // Positions are fractions of each side, so x is scaled by height over width: at 640 x 480, a
    // scale of 0.2 is 0.15 of the width and 0.2 of the height, 96 pixels both ways.
    const float squeeze = float(image.height()) / float(image.width());
    Outline result;
    for (const Vec2& p : outline) result.push_back(centre + Vec2{p.x * squeeze, -p.y} * scale);
    return result;
}

void drawButton(Image& image, Button button, Vec2 centre, float radius) {
    constexpr struct {
        const char* letter;
        Colour colour;
    } kFaces[] = {{"A", 0x38b070}, {"B", 0xe05048}, {"X", 0x4888e0}, {"Y", 0xe0a028}, {"Z", 0x8860d8}};
    // The faces must stay in the order of the enum, which is the index here.
    const auto& [letter, colour] = kFaces[int(button)];
    image.dot(centre, radius, kDeepNight)
        .dot(centre, radius * 0.88f,
             downwards(colour.shaded(1.25), colour.shaded(0.7), centre.y - radius, centre.y + radius))
        .text(letter, centre, radius * 0.98f, 0xffffff);
}

void drawControlPad(Image& image, Vec2 centre, float radius) {
    const float a = 0.27f, b = 0.82f;
    const Outline cross = fitted(
        image,
        {{-a, b}, {a, b}, {a, a}, {b, a}, {b, -a}, {a, -a}, {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}},
        centre, radius);
    image.shape(cross, kDeepNight, radius * 0.17f)
        .shape(cross, downwards(0xf0f0f8, 0x9098b0, centre.y - radius, centre.y + radius), radius * 0.05f);
    for (const Vec2 way : {Vec2{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
        // Swapping x and y gives a right angle only because each way lies along an axis.
        const Vec2 side{way.y * 0.19f, way.x * 0.19f};
        image.shape(fitted(image, {way * 0.74f, way * 0.44f + side, way * 0.44f - side}, centre, radius), kNight);
    }
}

void drawLantern(Image& image, Vec2 centre, float height) {
    // Also converts single points, as an outline of one whose first element is taken.
    const auto at = [&](const Outline& outline) { return fitted(image, outline, centre, height); };
    const Colour frame = 0x9c6428;
    image.halo(centre, height * 0.95f, Colour(kAmber).withAlpha(0.85f))
        .ring(at({{0, 0.43}})[0], height * 0.075f, height * 0.03f, frame)
        .shape(at({{-0.2, 0.2}, {0.2, 0.2}, {0.15, -0.32}, {-0.15, -0.32}}),
               downwards(0xffb040, 0xffe8a0, centre.y - height * 0.2f, centre.y + height * 0.3f))
        .shape(fitted(image, flameOutline(), at({{0, -0.09}})[0], height * 0.17f), 0xffffff)
        .stroke(at({{-0.2, 0.2}, {-0.15, -0.32}, {0.15, -0.32}, {0.2, 0.2}}), height * 0.04f, frame)
        .shape(at({{-0.28, 0.19}, {0.28, 0.19}, {0.06, 0.36}, {-0.06, 0.36}}), frame.shaded(1.2), height * 0.012f)
        .shape(at({{-0.15, -0.32}, {0.15, -0.32}, {0.21, -0.41}, {-0.21, -0.41}}), frame, height * 0.012f);
}

Outline flameOutline() {
    Outline outline;
    for (float angle = 0; angle < 360; angle += 15) {
        // The half angle narrows the top to a tip, and the lean pushes that tip 0.2 to the right.
        const float y = cosine(angle), lean = y > 0 ? 0.2f * y * y : 0;
        outline.push_back({0.78f * sine(angle) * sine(angle / 2) + lean, y});
    }
    return outline;
}

Outline heartOutline() {
    Outline outline;
    for (float a = 0; a < 360; a += 10) {
        // The raw heights run from -17 to about 12, so adding 2.5 and dividing by 15 centres the
        // heart within the circle.
        const float y = 13 * cosine(a) - 5 * cosine(2 * a) - 2 * cosine(3 * a) - cosine(4 * a);
        outline.push_back({sine(a) * sine(a) * sine(a), (y + 2.5f) / 15});
    }
    return outline;
}

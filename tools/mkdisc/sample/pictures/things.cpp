// Sprites of solid things: debris, cloth and other surfaces, and the flat stand-ins of distant models.

#include "mkdisc/kit/paint.h"
#include "mkdisc/kit/pattern.h"
#include "mkdisc/sample/pictures/emblems.h"
#include "mkdisc/sample/pictures/painters.h"

using namespace kit;

namespace {

constexpr int kSide = 64;
constexpr Vec2 kMiddle{0.5, 0.5};

// A pixel's palette index is found at row times width plus column, and the casts round down, so u
// and v must stay below 1 to keep the lookup inside the texture. Just red, green and blue are
// carried over; the palette's alpha is dropped.
Image swatchOf(const Paint& paint) {
    const Indexed texture = textureOf(paint);
    return Image(texture.width, texture.height, [&](float u, float v) {
        const RwRGBA c = texture.palette[texture.indices[int(v * float(texture.height)) * texture.width +
                                                         int(u * float(texture.width))]];
        return Colour(c.red << 16 | c.green << 8 | c.blue);
    });
}

// Width narrows x alone, so 0.28 gives a splinter and 1 leaves the star as wide as it is high. The
// seed then decides how far the first seven corners are pulled in, which lets chips of one width
// differ in shape.
Image chip(Colour colour, float width, int seed) {
    Outline outline = star(7, 0.46f, 0.46f);
    for (int i = 0; i < 7; ++i) outline[i] = Vec2{outline[i].x * width, outline[i].y} * (0.6f + 0.4f * chance(i, seed));
    return forTriangle(Image(kTriangleArt, kTriangleArt).shape(placed(outline, kMiddle), [&](float u, float v) {
        // Before the noise, the shade falls from 1.25 at the top left to 0.55 at the bottom right.
        // The noise runs over 14 units across but 14 * width down, about 4 at width 0.28, which
        // stretches it into a lengthwise grain on narrow chips.
        return colour.shaded(1.25f - 0.5f * u - 0.2f * v + 0.25f * (noise(u * 14, v * 14 * width, seed) - 0.5f));
    }));
}

Image bone() {
    Image image(kTriangleArt, kTriangleArt);
    image.stroke({{0.5, 0.22}, {0.5, 0.78}}, 0.13f, kBone);
    for (const Vec2 knob : {Vec2{0.43, 0.18}, {0.57, 0.18}, {0.43, 0.82}, {0.57, 0.82}}) image.dot(knob, 0.09f, kBone);
    return forTriangle(image);
}

Image ball(Colour colour) {
    return Image(kSide, kSide).dot(kMiddle, 0.46f, [&](float u, float v) {
        // The bright spot lies up and left of the middle. The colour is unchanged at a distance of
        // about 0.41 from it, lighter nearer and darker beyond.
        return colour.shaded(1.7f - 1.7f * (Vec2{u, v} - Vec2{0.36, 0.32}).length());
    });
}

Image distantFigure(Colour coat, Colour face, const Outline& hat, Colour hatColour) {
    // Legs and arms come first in darker shades of the coat, so that the body covers their upper
    // ends. The hat's points are offsets from (0.5, 0.23), which lies inside the head, whose top
    // is at 0.19.
    return Image(kSide, kSide)
        .stroke({{0.44, 0.92}, {0.46, 0.6}, {0.54, 0.6}, {0.56, 0.92}}, 0.08f, coat.shaded(0.5))
        .stroke({{0.32, 0.62}, {0.39, 0.42}, {0.61, 0.42}, {0.68, 0.62}}, 0.07f, coat.shaded(0.8))
        .shape({{0.41, 0.38}, {0.59, 0.38}, {0.62, 0.7}, {0.38, 0.7}}, coat)
        .dot({0.5, 0.29}, 0.1f, face)
        .shape(placed(hat, {0.5, 0.23}), hatColour, 0.01f);
}

Image distantSpectre() {
    return Image(kSide, kSide)
        .shape({{0.5, 0.14}, {0.68, 0.42}, {0.6, 0.7}, {0.44, 0.92}, {0.42, 0.66}, {0.32, 0.42}},
               downwards(0xa0e8d0, Colour(0x40a090).withAlpha(0.3f)), 0.04f)
        .dot({0.5, 0.3}, 0.075f, kInk);
}

Image distantEngine(bool catapult) {
    Image image(kSide, kSide);
    image.rect({0.2, 0.62}, {0.8, 0.76}, kLeather)
        .stroke({{0.34, 0.6}, {0.72, catapult ? 0.24 : 0.44}}, catapult ? 0.07f : 0.2f, catapult ? 0x9c7040 : kIron);
    return image.dot({0.3, 0.78}, 0.1f, 0x48301c).dot({0.7, 0.78}, 0.1f, 0x48301c);
}

Image pirateFlag() {
    // The bones cross at a height of 0.685, below the jaw's lower edge at 0.58, so skull and cross
    // stay apart. The eyes come last, or the skull would hide them.
    return swatchOf(cloth(0x282434))
        .stroke({{0.25, 0.55}, {0.75, 0.82}}, 0.05f, kBone)
        .stroke({{0.75, 0.55}, {0.25, 0.82}}, 0.05f, kBone)
        .dot({0.5, 0.36}, 0.17f, kBone)
        .rect({0.41, 0.45}, {0.59, 0.58}, kBone, 0.03f)
        .dot({0.43, 0.37}, 0.045f, kInk)
        .dot({0.57, 0.37}, 0.045f, kInk);
}

// A flat portal shows its picture as a reflection, which its ripples stir.
Image mirror(Colour deep, Colour bright) {
    return Image(128, 128, [=](float u, float v) {
        return gradient({deep, deep, bright, 0xffffff},
                        0.3f + 0.75f * clouds(u, v, 3) - 0.5f * (Vec2{u, v} - kMiddle).length());
    });
}

Image trampoline() {
    return swatchOf(cloth(0x3058b8))
        .ring(kMiddle, 0.44f, 0.1f, 0x58b060)
        .ring(kMiddle, 0.37f, 0.03f, kCream)
        .shape(placed(star(12, 0.24f, 0.16f), kMiddle), kGold);
}

Image rope() {
    // Nothing here depends on u, so the strand can repeat along its length without a seam.
    return Image(16, 16, [](float, float v) {
        return Colour(0xe0c080).shaded(0.4f + 0.7f * sine(v * 180)).withAlpha(ramp(0.5f, 0.35f, std::abs(v - 0.5f)));
    });
}

}  // namespace

// The entries are functions, so a picture is painted when the sprites recipe calls for it. Keys
// must equal the file names in the sprite tables, since that recipe throws on a name without a
// painter.
Painters thingPainters() {
    // Being static, the outline can be used by a lambda that captures nothing.
    static const Outline kTricorn{{-0.19, 0.08}, {-0.1, 0}, {0.1, 0}, {0.19, 0.08}, {0, 0.12}};
    return {
        {"garg", [] { return chip(0x8c8ca0, 1, 1); }},
        {"rocksprt1", [] { return chip(0x9c9080, 0.9f, 2); }},
        {"woodchunk1", [] { return chip(0xa87444, 0.28f, 3); }},
        {"woodchunk2", [] { return chip(0x7c5434, 0.5f, 4); }},
        {"bone", bone},
        {"heart",
         [] {
             return Image(kSide, kSide)
                 .halo(kMiddle, 0.5f, 0xff80a0)
                 .shape(placed(heartOutline(), kMiddle, 0.32f), downwards(0xffa0b8, 0xe02858));
         }},
        {"cannonbl", [] { return ball(0x50525e); }},
        {"greyball", [] { return ball(0xa0a4b0); }},
        {"orbLOD", [] { return ball(0x60b8f0); }},
        {"wizLOD",
         [] {
             return distantFigure(0x4c40a0, kSkin, {{-0.17, 0}, {0.17, 0}, {0.07, 0.03}, {0, 0.2}, {-0.07, 0.03}},
                                  0x4c40a0);
         }},
        {"piratlod",
         [] {
             return distantFigure(0x58988c, kBone, {{-0.1, 0}, {0.1, 0}, {0.05, 0.06}, {-0.05, 0.06}}, 0xc03838);
         }},
        {"gunlod", [] { return distantFigure(0xa03838, kBone, kTricorn, kInk); }},
        {"spectlod", distantSpectre},
        {"canlod", [] { return distantEngine(false); }},
        {"cpultlod", [] { return distantEngine(true); }},
        {"flag2", pirateFlag},
        {"flag3", [] { return swatchOf(stripes(0xe8dcc0, 0xb85848)); }},
        {"test", [] { return mirror(0x482888, 0xe090e0); }},
        {"test2", [] { return mirror(0x184888, 0x70d8f0); }},
        {"neolava", [] { return swatchOf(lava(0x981c08, 0xffc030)); }},
        {"trampy", trampoline},
        {"rope01", rope},
    };
}

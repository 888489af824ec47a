// Particles: light, smoke and fire. Most are white, for their effects to colour.

#include "mkdisc/sample/pictures/emblems.h"
#include "mkdisc/sample/pictures/painters.h"

using namespace kit;

namespace {

constexpr int kSquareArt = 64;
constexpr Colour kWhite = 0xffffff;

// Paints by the distance from the middle (1 at the edge) and the angle around it.
template <class Shade>
Image radial(int side, Shade shade) {
    return Image(side, side, [&](float u, float v) {
        // Moves the middle to (0, 0) and the edges to -1 and 1, so the corners lie beyond 1 and
        // come out clear.
        const Vec2 p{2 * u - 1, 2 * v - 1};
        // The angle is in degrees, 0 straight up and 90 to the right. It jumps from 180 to -180
        // straight down, so a shade that uses it must give the same value on both sides of that
        // seam.
        return p.length() >= 1 ? kClear : shade(p.length(), std::atan2(p.x, -p.y) * 180 / kPi, u, v);
    });
}

// Light of a strength from 0 to 1: coloured where it is faint, white where it is hot.
Colour light(Colour colour, float strength) {
    // The strength may go above 1: opacity stops there, but the whitening runs on to 1.1. The
    // callers below count on this when they add a core or rays to a glow.
    return blend(colour, kWhite, ramp(0.6f, 1.1f, strength)).withAlpha(saturate(strength));
}

Image glowBall(int side, Colour colour, float falloff, float core = 0) {
    return radial(side, [=](float r, float, float, float) {
        // A higher falloff draws the light in towards the middle. The core is a hot disc that
        // fades out over a further 0.1 of the radius. The last factor switches it off at 0, where
        // that fading rim alone would still leave a bright spot.
        return light(colour, std::pow(ramp(1, 0, r), falloff) + ramp(core + 0.1f, core, r) * (core > 0));
    });
}

Image starburst(int side, Colour colour, int rays, float sharpness) {
    return radial(side, [=](float r, float angle, float, float) {
        // The absolute cosine peaks once for each ray: with 4 rays, at 0, 90, 180 and 270 degrees.
        // The exponent grows with the distance, so the rays taper to points: a sharpness of 8 runs
        // from 1.6 in the middle to 25.6 at the edge.
        const float ray = std::pow(std::abs(cosine(angle * float(rays) / 2)), sharpness * (0.2f + 3 * r));
        return light(colour, 1.1f * ray * (1 - r) + std::pow(1 - r, 3.0f));
    });
}

Image smoke(int side, Colour colour, int seed, float density = 1) {
    return radial(side, [=](float r, float, float u, float v) {
        const float billow = clouds(u, v, 4, seed);
        // Thick billows are lighter and the lower part is darker. The noise needs to be stronger
        // further out to show at all, which frays the outline: a billow of 0.3 counts as 0.75 in
        // the middle but 0.15 at the edge.
        return colour.shaded(0.75f + 0.45f * billow - 0.15f * v)
            .withAlpha(density * ramp(1, 0.15f, r) * ramp(0, 0.75f, billow + 0.45f - 0.6f * r));
    });
}

// Heat sets both colour and opacity. The first two stops are the same, so the coolest parts keep
// the edge colour while they fade out, and from 0.55 up the fire is solid.
Colour fire(float heat, Colour edge = 0xd02808, Colour body = 0xff9820) {
    return gradient({edge, edge, body, blend(body, 0xffffc0, 0.6f), 0xfffff0}, heat).withAlpha(ramp(0, 0.55f, heat));
}

Image fireball(int side, int seed, Colour edge = 0xd02808, Colour body = 0xff9820) {
    return radial(side, [=](float r, float, float u, float v) {
        // The distance multiplies the noise instead of being added to it, so the heat is 0 at the
        // rim whatever the noise, and the ball has no hard edge.
        return fire((1 - r) * (0.55f + 1.1f * clouds(u, v, 4, seed)), edge, body);
    });
}

// Dim and red, because a torch adds dozens of them up.
Image torchFlame() {
    return radial(kSquareArt, [](float r, float, float u, float v) {
        return Colour(0xff6818).withAlpha(ramp(1, 0.1f, r) * (0.3f + 0.5f * clouds(u, v, 4, 14)));
    });
}

// A tongue of flame inside the upright triangle. `phase` (0..1) rolls its licks upwards.
Image flame(float phase) {
    return Image(kSquareArt, kSquareArt, [=](float u, float v) {
        // A larger phase finds the same noise higher up: what is at the bottom with phase 0 is at
        // two thirds of the height with 0.2. The fraction wraps the noise, so phase 1 equals phase
        // 0.
        const float licks = clouds(u, fraction(v * 0.6f + phase), 4, 9);
        // 0 on the axis of the flame and 1 at its side. The flame widens with v, from 0.01 at the
        // tip, which keeps the divisor above zero, to 0.43 at the foot. The sway shrinks towards
        // the foot, so the base stands still.
        const float across = std::abs(u - 0.5f + 0.12f * (licks - 0.5f) * (1 - v)) / (0.42f * v + 0.01f);
        // The two ramps fade the foot and the tip, so that the flame is not cut off by the border
        // of the picture.
        return fire(saturate(1 - across * across) * ramp(1, 0.78f, v) * ramp(0, 0.75f, v) * (0.35f + licks));
    });
}

Image hoop(int side, Colour colour, float radius, float width) {
    return radial(side, [=](float r, float, float, float) {
        // The width counts to either side of the radius, so the two together should stay below 1,
        // where radial() clips: 0.68 and 0.3 reach 0.98. The second term adds a faint glow inside
        // the hoop.
        return light(colour, ramp(width, 0, std::abs(r - radius)) + 0.18f * (r < radius) * r);
    });
}

Image spiral() {
    return radial(kTriangleArt, [](float r, float angle, float, float) {
        // Three arms, each turning 600 / 3 = 200 degrees on its way from the middle to the edge.
        // The factor of the angle must be a whole number, or the arms would break at the seam.
        return light(0x90c8ff, ramp(1, 0.3f, r) * ramp(-0.4f, 1, sine(3 * angle + 600 * r)));
    });
}

Image spray() {
    Image image = smoke(kTriangleArt, 0xe0f0ff, 5, 0.6f);
    for (int i = 0; i < 24; ++i) image.halo({0.2 + 0.6 * chance(i, 1), 0.2 + 0.6 * chance(i, 2)}, 0.07f, kWhite);
    return image;
}

Image raindrop() {
    return Image(32, 32, [](float u, float v) {
        // Solid out to 0.15 v from the axis and gone at 0.5 v, so the drop widens from a point at
        // the top. The 0.01 keeps the two limits apart at v = 0.
        return Colour(0xd8e8ff).withAlpha(ramp(0.5f * v + 0.01f, 0.15f * v, std::abs(u - 0.5f)) * ramp(1, 0.85f, v));
    });
}

// What gems mirror: a dark room with a few bright windows.
Image highlights() {
    Image image(kSquareArt, kSquareArt, downwards(0x303040, 0x000000));
    for (int i = 0; i < 7; ++i) image.halo({0.1 + 0.8 * chance(i, 4), 0.1 + 0.7 * chance(i, 5)}, 0.2f, kWhite);
    return image;
}

Image lockArrow() {
    const Outline arrow = placed({{0, 0.75}, {0.55, -0.55}, {0, -0.2}, {-0.55, -0.55}}, {0.5, 0.5}, 0.5f);
    return Image(kTriangleArt, kTriangleArt).shape(arrow, 0xff8030, 0.05f).shape(arrow, 0xffe8a0);
}

Image sight() {
    Image image(kTriangleArt, kTriangleArt);
    image.ring({0.5, 0.5}, 0.36f, 0.035f, kAmber);
    // The ticks run from 0.27 to 0.46 and so cross the ring at 0.36.
    for (const Vec2& way : star(4, 1, 1)) image.stroke(placed({way * 0.27f, way * 0.46f}, {0.5, 0.5}), 0.045f, kCream);
    return image;
}

}  // namespace

// Holds functions, so no picture is painted until its entry is called. Art for forTriangle() must
// be kTriangleArt wide: its 74 pixels at (27, 54) put the circle of radial() exactly inside the
// visible triangle, with its middle at (64, 91) and its lowest point on the base. Art for
// forEither() must be kEitherArt wide in the same way.
Painters effectPainters() {
    Painters painters{
        {"sprite", [] { return forEither(glowBall(kEitherArt, kWhite, 1.1f)); }},
        {"spritel", [] { return glowBall(kSquareArt, kWhite, 2, 0.1f); }},
        {"sprite3", [] { return glowBall(kSquareArt, kWhite, 1); }},
        {"sprite4", raindrop},
        {"sprite5", [] { return forEither(fireball(kEitherArt, 1, 0xe06020, 0xffc060)); }},
        {"sprite6", [] { return forEither(smoke(kEitherArt, 0x988c88, 2)); }},
        {"sprite7", [] { return glowBall(kSquareArt, 0x909ca8, 2.4); }},  // dim: the aura piles up 23 of them
        {"sprite8", [] { return forTriangle(starburst(kTriangleArt, 0xb0e0ff, 6, 6)); }},
        {"sprite8s", [] { return glowBall(kSquareArt, 0x70ffb0, 1.2f, 0.22f); }},
        {"sprite9", [] { return forEither(smoke(kEitherArt, kWhite, 3)); }},
        {"sprite9s", [] { return smoke(32, kWhite, 4); }},
        {"sprite10", [] { return glowBall(32, kCream, 3, 0.12f); }},
        {"spriteg", [] { return forEither(glowBall(kEitherArt, 0x50ff60, 1.1f)); }},
        {"orange", [] { return glowBall(kSquareArt, 0xff7818, 1.4f); }},
        {"glow0", [] { return glowBall(kSquareArt, kWhite, 1.4f); }},
        {"wizlit", [] { return glowBall(kSquareArt, 0x90b8ff, 1.5f, 0.18f); }},
        {"corona", [] { return starburst(128, kWhite, 12, 0.6f); }},
        {"flare", [] { return starburst(kSquareArt, kWhite, 4, 8); }},
        {"flarered", [] { return starburst(kSquareArt, 0xff4030, 8, 2); }},
        {"flaregrn", [] { return starburst(kSquareArt, 0x40ff60, 8, 2); }},
        {"flargrn2", [] { return starburst(kSquareArt, 0x90ff70, 6, 1); }},
        {"flaregrn2", [] { return starburst(128, 0x60ffa0, 10, 3); }},
        {"ting", [] { return forTriangle(starburst(kTriangleArt, kCream, 4, 10)); }},
        {"ting3", [] { return starburst(kSquareArt, kWhite, 4, 6); }},
        {"pick",
         [] {
             // Both layers have the same side, so stamping at 0, 0 puts one middle on the other.
             return forTriangle(
                 hoop(kTriangleArt, kAmber, 0.7f, 0.25f).stamp(starburst(kTriangleArt, kAmber, 4, 6), 0, 0));
         }},
        {"lball", [] { return forTriangle(starburst(kTriangleArt, 0x90c0ff, 10, 0.5f)); }},
        {"waspshot", [] { return forTriangle(glowBall(kTriangleArt, 0xd0ff30, 1.2f, 0.25f)); }},
        {"icey2",
         [] {
             return forTriangle(smoke(kTriangleArt, 0x90d0ff, 6).stamp(starburst(kTriangleArt, 0xc0f0ff, 6, 12), 0, 0));
         }},
        {"splash2", [] { return forTriangle(spray()); }},
        {"snow", [] { return glowBall(32, kWhite, 1, 0.3f); }},
        {"hail", [] { return glowBall(32, 0xb0d8ff, 1, 0.5f); }},
        {"fog", [] { return forEither(smoke(kEitherArt, 0xe8e8f0, 7)); }},
        {"smoke", [] { return smoke(kSquareArt, 0xe0e4e8, 8, 0.9f); }},
        {"dust", [] { return smoke(kSquareArt, 0xd0b890, 9, 0.8f); }},
        {"scorch2", [] { return forTriangle(smoke(kTriangleArt, 0xb0b0b0, 10)); }},
        {"fireball", [] { return forEither(fireball(kEitherArt, 11)); }},
        {"frballst", [] { return fireball(kSquareArt, 12); }},
        {"g_fball", [] { return forTriangle(fireball(kTriangleArt, 13, 0x087830, 0x60f040)); }},
        {"flame", torchFlame},
        {"flame2", [] { return flame(0.3f); }},
        {"blast2", [] { return hoop(128, 0xffa040, 0.68f, 0.3f); }},
        {"blastg", [] { return hoop(128, 0x40e070, 0.68f, 0.3f); }},
        {"grayring", [] { return hoop(kSquareArt, 0xc0c8e0, 0.76f, 0.18f); }},
        {"spiral", [] { return forTriangle(spiral()); }},
        {"specular", highlights},
        {"trgarrow", [] { return forTriangle(lockArrow()); }},
        {"target", [] { return forTriangle(sight()); }},
    };
    // Phases 0, 0.2, 0.4, 0.6 and 0.8. A sixth frame would be the first again, so the five run in
    // a loop.
    for (int frame = 0; frame < 5; ++frame) {
        // The frame is captured by value because the function outlives the loop. The division must
        // be in floating point, or all five phases would be 0.
        painters["rflame0" + std::to_string(frame + 1)] = [frame] { return flame(float(frame) / 5); };
    }
    return painters;
}

// Shadows, flashes and portals. The game tints and fades most of these, so they are white.

#include "mkdisc/kit.h"
#include "mkdisc/write/model_file.h"

using namespace kit;

namespace {

Paint softSpot(std::string_view name, Colour colour) {
    return picture(name, Image(64, 64,
                               [=](float u, float v) {
                                   // The spot is solid out to 0.12 from the middle and gone by
                                   // 0.48, short of the picture's edge at 0.5, so no square
                                   // outline shows.
                                   return colour.withAlpha(ramp(0.48, 0.12, Vec2{u - 0.5, v - 0.5}.length()));
                               }))
        .glowing();
}

Mesh flash(float radius) {
    // Static, so the picture is made on the first call and shared by both bursts.
    static const Paint wisps = picture("flash_wisps", Image(64, 64, [](float u, float v) {
                                           return Colour(0xffffff).withAlpha(ramp(0.3, 0.75, clouds(u, v, 5)));
                                       }));
    return sphere(radius, wisps.glowing(), 10);
}

// A funnel of radius 1 that opens towards +z; the game deepens it as the camera comes near.
Mesh portal() {
    const Paint whirl = picture(
        "portal_whirl", Image(128, 128, [](float u, float v) {
            const Vec2 p{2 * u - 1, 2 * v - 1};
            // sine() takes degrees. Four waves to a turn make four arms, and a whole number of
            // them joins up where atan2 jumps from 180 to -180. The 900 * r bends each arm by 900
            // / 4 = 225 degrees from middle to rim.
            const float r = p.length(), arms = 0.5f + 0.5f * sine(4 * std::atan2(p.x, p.y) * 180 / kPi + 900 * r);
            // The rim is ragged: between the arms it fades from r = 0.72 to 0.9, and along them
            // from 0.8 to 0.98.
            return Colour(0xffffff)
                .times(mix(0.3f + 0.7f * arms, 1, ramp(0.3, 0, r)))
                .withAlpha(ramp(0.98, 0.8, r - 0.08f * arms + 0.08f));
        }));
    Mesh funnel = lathe({{1, 0}, {0.6, -0.03}, {0.3, -0.09}, {0, -0.22}}, whirl.glowing(), 12);
    // Projects the picture straight down the axis, so that its edge meets the rim. This has to
    // happen before the pitch, after which z would be depth.
    for (Vertex& vertex : funnel.pieces[0].vertices) vertex.uv = {0.5f + vertex.pos.x / 2, 0.5f + vertex.pos.z / 2};
    return funnel.pitched(90).twoSided();
}

Mesh hourglass() {
    const Mesh end = cylinder(0.02, 0.005, kGold, 8);
    // The posts stand 0.018 out, beyond the glass at 0.015 and within the end plates at 0.02.
    return (lathe({{0.015, 0}, {0.013, 0.012}, {0.002, 0.024}}, 0xf0c060, 8) +
            lathe({{0.002, 0.024}, {0.013, 0.036}, {0.015, 0.048}}, 0xb8e0f0, 8) + end.up(-0.005) + end.up(0.048) +
            cylinder(0.0015, 0.048, kLeather, 4).ring(3, 0.018))
        .centred();
}

}  // namespace

RECIPE(commonEffects) {
    disc.model("models/common/shadow.dff", disk(0.075, softSpot("blob_shadow", 0x000000), 8));
    disc.model("models/common/skyflash.dff", disk(2, softSpot("sky_flash", 0xd8e0ff), 8).twoSided());
    disc.model("models/common/ball.dff", sphere(0.045, rock(0x70646c), 8));
    disc.model("models/common/burst.dff", flash(0.08));
    disc.model("models/common/burstbig.dff", flash(0.15));
    const Mesh rays = cone(0.05, 0.2, glow(0xff9838), 4).pitched(55).ring(4);
    // The second set of rays points the other way, and half of the 90 degrees between rays puts it
    // in the gaps of the first.
    disc.model("models/common/charged.dff", sphere(0.1, glow(0xfff0b0), 8) + rays + rays.pitched(180).turned(45));
    disc.model("models/common/speck.dff", panel(0.001, 0.001, kInk));
    disc.model("models/common/portal.dff", portal());
    disc.model("models/common/hourglass.dff", hourglass());
}

// Without a current dictionary every model would keep its own copy of the textures that it shares with others.
RECIPE(dictionaries) {
    disc.file("models/load.dic", mkdisc::encodeEmptyDictionary());
    disc.file("models/level99.dic", mkdisc::encodeEmptyDictionary());
    for (int level = 1; level <= 16; ++level)
        disc.file("models/level" + std::to_string(level) + ".dic", mkdisc::encodeEmptyDictionary());
}

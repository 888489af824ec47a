// The amusement park at night. A midway runs from the gate past the cannon's plaza to the jack's tent, with the booths
// on either side and the rides round the edge. The ground is at y = 0.

#include "mkdisc/sample/medieval/townscape.h"

using namespace kit;

namespace {

constexpr int kRed = 0xe03c48, kBlue = 0x3878e0, kCream = 0xfaf0dc;
constexpr float kRadius = 8.6, kPath = 0.008;
// The centres of the plaza and the rides, on the ground. Gem rings built on these names move with
// them, but the lanes and the yellow gems have their places written out and must be changed by
// hand.
constexpr Vec kPlaza{0, 0, 1.5}, kWheel{5.2, 0, -3.2}, kTunnel{4.4, 0, 5.6}, kRocket{-6.4, 0, 0.4};
constexpr Vec kPlaneRide{-4.4, 0, 5.4};
constexpr float kTunnelYaw = -50;

constexpr Lighting kFairNight{0x8078a8, 0x685468, 0x505078, {-0.35, 0.75, 0.55}, 0.5f, 800};

Mesh ground() {
    // The lanes lie kPath above the grass so that the two don't share a plane. Their inner ends
    // run under the plaza, which is 0.03 high and reaches from z = -0.4 to 3.4: the lane from the
    // gate stops at 3.2 and the one to the jack's tent starts at -0.2.
    const Paint sawdust = earth(0xd0a870);
    const Heights level = [](float, float) { return 0.0f; };
    return terrain({-10.2, -10.2}, {10.2, 10.2}, 1.7, level, grass(0x3c8858, 0x78b060)) +
           lane({{0, 7.6}, {0, 5.5}, {0, 3.2}}, kPath, 1.5, sawdust) +
           lane({{0, -0.2}, {0, -2}, {0, -4.3}}, kPath, 1.2, sawdust) +
           lane({{-1.2, 0.2}, {-1.6, -1.6}, {-3, -2.6}}, 2 * kPath, 0.9, sawdust) +
           lane({{-3.4, 2.6}, {-2.4, 2.5}, {-1.5, 2.1}}, kPath, 0.9, sawdust) +
           lane({{3.4, 2.6}, {2.4, 2.5}, {1.5, 2.1}}, kPath, 0.9, sawdust) +
           lane({{1.6, 1}, {3, 0.6}, {4.8, 0.6}}, kPath, 0.7, sawdust) +
           (cylinder(1.9, 0.03, checks(0xe8d8b8, 0xc06068).tiled(0.7), 12) +
            cylinder(0.7, 0.12, stripes(kBlue).tiled(0.3), 12))
               .at(kPlaza);
}

// A painted hoarding, and behind it the trees that keep the hero in.
Mesh edge() {
    // Seen from within, hence inward(). The star has equal radii for its points and notches, which
    // makes it a plain ring of 16 corners, 9.5 out and behind the hoarding at 8.4.
    return lathe({{kRadius - 0.2f, 0}, {kRadius - 0.2f, 0.8}}, stripes(0x3870b8, 0xe8d8a8).tiled(0.7), 20).inward() +
           cliffs(star(8, kRadius + 0.9f, kRadius + 0.9f), 0, 3.6, leaves(0x204850, 0x407868), 2.4);
}

// 1.7 in radius, with a porch that ends at z = 2 and a passage 0.9 square that runs from there to its middle.
Mesh marquee(const Paint& canvas, Colour trim, std::string_view name) {
    const Paint lining = starry(trim.shaded(0.7)).tiled(0.6);
    // The wall is left out at the front, where it would cut across the passage inside the porch.
    const Mesh wall = lathe({{1.7, 0}, {1.7, 1.3}}, canvas, 12).where([](Vec p) { return p.z < 1.55f; });
    const Mesh top = lathe({{1.7, 1.3}, {1.85, 1.2}, {1.85, 1.36}, {0.8, 1.95}, {0.04, 2.8}}, canvas, 12) +
                     tube({{0, 2.7, 0}, {0, 3.1, 0}}, 0.02, kGold, 3);
    // The hole is larger than the block at both ends and below, so no thin skin is left over the
    // opening.
    const Mesh porch =
        carved({-0.7, 0, 1.4}, {0.7, 1.36, 2}, diamonds(trim, kGold).tiled(0.4), {{{-0.45, -1, 1}, {0.45, 0.9, 3}}}) +
        roof(1.6, 0.4, 1.1, canvas, trim).at(0, 1.36, 1.55) + signboard(name, trim, 1.1).at(0, 1.12, 2.02) +
        lamp(kLamplight, 2.4).at(0, 0.9, 2.7);
    // The floor is at twice kPath, to lie above a lane that runs up to the porch. The two boxes
    // meet at z = 1.4, where the porch begins.
    const Mesh passage = rooms({{{-0.45, 2 * kPath, -0.6}, {0.45, 0.9, 1.4}, planks(), lining, lining},
                                {{-0.45, 2 * kPath, 1.4}, {0.45, 0.9, 2}}}) +
                         lamp(kLamplight, 1.4).at(0, 0.6, 0.7);
    return wall + top + porch + passage;
}

// Played from (0, 0.3, 1.15). The prize appears over the drum at the counter's end.
Mesh booth(Colour colour, std::string_view name) {
    const Paint awning = stripes(colour, kCream).tiled(0.3);
    const Mesh shell = box(1.7, 0.9, 0.04, cloth(colour.shaded(0.75))).at(0, 0, -0.42) +
                       box(0.04, 0.9, 0.8, awning).at(0.85, 0, 0).paired();
    // The star lies flat on the ground and marks the place to play from, at z = 1.15; at 0.02 it
    // clears the lane under it.
    return shell + box(1.7, 0.14, 0.12, awning).at(0, 0, 0.34) +
           roof(1.05, 0.28, 1.85, awning, colour).turned(90).up(0.9) + signboard(name, colour, 1).at(0, 1.1, 0.52) +
           cylinder(0.11, 0.17, starry(colour).tiled(0.2), 6).at(0.62, 0, 0.52) +
           cutout(star(5, 0.26, 0.12), 0.01, glow(kGold)).pitched(-90).at(0, 0.02, 1.15) +
           lamp(0xfff0d0, 1.8).at(0, 0.65, 0.5);
}

Mesh booths() {
    const Mesh shelves = box(1.2, 0.02, 0.12, planks()).row(2, {0, 0.22, 0}).at(0, 0.185, -0.05);
    // The targets turn up and down behind these.
    const Mesh waves = box(1.66, 0.24, 0.02, water().tiled(0.4)).at(0, 0, 0.06) +
                       box(1.66, 0.42, 0.02, water(0x205090).tiled(0.4)).at(0, 0, -0.13);
    // Built facing +z and then turned to face each other over the midway. The bottle stall's star,
    // 1.15 in front of its middle, comes to x = -3.75 + 1.15 = -2.6.
    return (booth(0x38a860, "BOTTLES") + shelves).turned(90).at(-3.75, 0, 2.6) +
           (booth(kBlue, "DUCKS") + waves).turned(-90).at(3.75, 0, 2.6);
}

Mesh rideFooting() {
    // Two frames, one on each side of the wheel, whose peaks at 1.75 give the height of its axle.
    const Mesh trestle = tube({{0.3, 0, 0.9}, {0.26, 1.75, 0}, {0.3, 0, -0.9}}, 0.045, kSteel, 4).paired() +
                         box(1.1, 0.04, 2.1, planks()) + lamp(0xff80c0, 2.8).at(-0.9, 0.8, 0);
    const Mesh mouth = torus(0.47, 0.06, glow(0xf8c830, 1.6), 8).pitched(90).at(0, 0.45, 1.2) +
                       signboard("TUNNEL", 0xc050b0, 0.8).at(0, 1.08, 1.2);
    // The ring of two puts a mouth at each end, 1.2 from the tunnel's middle, before the yaw turns
    // both.
    return trestle.turned(30).at(kWheel) + mouth.ring(2).turned(kTunnelYaw).at(kTunnel) +
           (cylinder(1.25, 0.03, starry(0x4048b8).tiled(0.6)) + lamp(kLamplight, 2.2).up(1)).at(kPlaneRide) +
           lamp(0x80d0ff, 2.4).at(kRocket + Vec{0.8, 0.6, 0});
}

Mesh midway() {
    const Mesh pole = tube({{}, {0, 1.55, 0}}, 0.022, stripes().tiled(0.1), 4) +
                      crystal(0.05, 0.1, glow(kLamplight, 2.3), 4).up(1.22);
    Mesh mesh = portalArch("HOME", 0xd0d0e0).turned(130).at(-1.8, 0, 7.2);
    // Mirrored in x after the move, so four places give eight poles. They leave out the plaza's
    // stretch of z.
    for (const float z : {6.0f, 3.9f, -0.6f, -2.9f}) mesh += pole.at(1.1, 0, z).paired();
    const Mesh cart = box(0.4, 0.2, 0.26, stripes(0xf078b0).tiled(0.2)).up(0.04) +
                      cone(0.3, 0.14, stripes(0xf078b0).tiled(0.2), 6).up(0.5) +
                      tube({{}, {0, 0.5, 0}}, 0.01, kGold, 3);
    // The bunting goes from the pole at z = 3.9 to the corner of a booth, at 2.6 + 0.85 = 3.45, so
    // it has to follow when either is moved.
    return mesh + cart.turned(70).at(-1.7, 0, 5) + bunting({-1.1, 1.2, 3.9}, {-3.3, 0.95, 3.45}, 9).paired() +
           crate().strewn({{5.2, 0, -0.6}, {-4.6, 0, 2}, {2.3, 0, -5}});
}

void gems(Disc& disc) {
    const auto scatter = [&](const std::string& type, const Path& places) {
        disc.scatter("scriptC/level06/place.tom", type, places);
    };
    // The tunnel's axis as a vector of length 1, from the same yaw that turns its mouths. The blue
    // gems run 1 to either side of the middle, just inside the mouths at 1.2, and at the height of
    // their centres.
    const Vec throughTunnel{sine(kTunnelYaw), 0, cosine(kTunnelYaw)};
    scatter("grngem", line({0, 0.3, 5.4}, {0, 0.3, 3.4}, 6));
    scatter("grngem", circle(kPlaza + kAxisY * 0.3f, 1.4, 14));
    scatter("grngem", line({0, 0.3, -0.6}, {0, 0.3, -3.4}, 8));
    scatter("grngem", curve({{-1.2, 0.3, -0.2}, {-1.6, 0.3, -1.6}, {-2.6, 0.3, -2.3}}, 6));
    scatter("grngem", line({2.2, 0.3, 0.6}, {4.2, 0.3, 0.6}, 6));
    scatter("grngem", curve({{1.2, 0.3, 5}, {2, 0.35, 6.2}, {3, 0.45, 6.7}}, 6));
    scatter("grngem", circle(kPlaneRide + kAxisY * 1.2f, 1, 14));
    scatter("blugem", line(kTunnel + kAxisY * 0.45f - throughTunnel, kTunnel + kAxisY * 0.45f + throughTunnel, 6));
    // Two turns that climb by 1.6 round the rocket, from 0.5 to 2.1.
    scatter("blugem", circle(kRocket + kAxisY * 0.5f, 0.8, 16, 1.6, 2));
    // A ring over the jack's tent: the canvas is about 1.67 high at this radius of 1.3, so the
    // gems float some 0.4 above it.
    scatter("blugem", circle({0, 2.1, -6.2}, 1.3, 12));
    scatter("redgem", circle({-4.6, 2.6, -4.2}, 1.2, 9));
    scatter("redgem", line({-3.75, 1.4, 2}, {-3.75, 1.4, 3.2}, 3));
    scatter("redgem", line({3.75, 1.4, 2}, {3.75, 1.4, 3.2}, 3));
    scatter(
        "yellgem",
        {{4.7, 1.75, -2.9}, {6.2, 2.35, 0.6}, {-4.4, 1.6, 5.4}, {-1.8, 1.5, 7.2}, {2.6, 0.3, -7.2}, {-7.2, 0.3, -2.4}});
}

}  // namespace

RECIPE(level06) {
    // Scaled and turned about their own middles before they are moved. The lanes end at their
    // porches: the big top's is 2 * 1.15 = 2.3 out at 45 degrees, which from (-4.6, -4.2) comes to
    // about (-2.97, -2.57).
    const Mesh tents =
        marquee(stripes(0x7838a8, 0xf0c040).tiled(0.9), 0x7838a8, "JACK").at(0, 0, -6.2) +
        marquee(stripes(kRed, kCream).tiled(0.9), kRed, "BIG TOP")
            .scaled(1.15, 1.05, 1.15)
            .turned(45)
            .at(-4.6, 0, -4.2) +
        marquee(stripes(0x388878, 0xe8d8a8).tiled(0.9), 0x388878, "STORES").scaled(0.7).turned(-90).at(6.2, 0, 0.6);
    // Planes and bullets end where they leave the world's box, so a mast lifts it over the balloons.
    const Mesh mast =
        tube({{}, {0, 5.6, 0}}, 0.03, kSteel, 3).at(7.2, 0, 3.6) + crystal(0.08, 0.16, glow(kRed), 4).at(7.2, 5.6, 3.6);
    disc.world("models/carnival/level06.bsp", ground() + edge() + tents + booths() + rideFooting() + midway() + mast,
               kFairNight);
    gems(disc);
}

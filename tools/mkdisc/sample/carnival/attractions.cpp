// What moves or breaks in the amusement park: the cannon and its targets, the rides, the lights and the canvas doors.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr int kRed = 0xe03c48, kBlue = 0x3878e0, kYellow = 0xf8c830, kGreen = 0x40b860, kViolet = 0x9850d8;
constexpr int kOrange = 0xf88830, kCream = 0xfaf0dc;
constexpr std::array kBlockColours{kRed, kBlue, kYellow, kGreen, kViolet, kOrange};

// For the models that the game leaves unlit.
constexpr Lighting kFloodlight = unshadowed({0xd0c8d0, 0x988898, 0x504838});

std::string path(const std::string& name) { return "models/carnival/park/" + name + ".dff"; }

// Bulbs whose three textures, PREFIX1 to PREFIX3, the game passes round.
Mesh runningLights(const std::string& prefix, const Path& places, float size) {
    constexpr std::array kColours{0xfff8c0, 0xff5060, 0x50b0ff};
    Mesh mesh;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Paint bulb = picture(prefix + std::to_string(i % 3 + 1), Image(4, 4, kColours[i % 3])).glowing();
        mesh += crystal(size, 2 * size, bulb, 3).at(places[i]);
    }
    return mesh;
}

// The six spell out what they build.
Mesh activityBlock(int number) {
    const Colour colour = kBlockColours[number];
    Image side(32, 32, colour);
    side.rect({0.12, 0.12}, {0.88, 0.88}, kCream, 0.1)
        .text(std::string(1, "CANNON"[number]), {0.5, 0.5}, 0.52, colour.shaded(0.7));
    const Mesh tile = panel(0.15, 0.15, picture("actblock" + std::to_string(number), side).glowing()).at(0, 0, 0.075);
    return tile.ring(4) + tile.pitched(90) + tile.pitched(-90);
}

// The blocks come to lie on its slope; the gun turns 0.31 above its foot.
Mesh cannonStand() {
    const Mesh cheek = cutout({{-0.18, 0.1}, {0.18, 0.1}, {0.07, 0.38}, {-0.07, 0.38}}, 0.03, kRed).turned(90) +
                       cutout(star(5, 0.07, 0.03), 0.05, kGold).turned(90).up(0.26);
    return lathe({{0.58, 0}, {0.58, 0.02}, {0.26, 0.13}, {0, 0.13}}, starry(0x4048b8).tiled(0.4), 12) +
           cheek.at(0.11, 0, 0).paired();
}

// Slim, because the player looks along its back. The ball leaves at (0, 0.07, 0.5).
Mesh cannonGun() {
    const Mesh barrel = lathe({{0, -0.27}, {0.07, -0.23}, {0.09, -0.12}, {0.07, 0.46}, {0.05, 0.5}, {0, 0.4}},
                              starry(kRed).tiled(0.3)) +
                        lathe({{0.095, 0}, {0.095, 0.03}}, kGold).up(-0.08) +
                        lathe({{0.07, 0.464}, {0.086, 0.48}, {0.07, 0.496}, {0.054, 0.48}, {0.07, 0.464}}, kGold);
    return barrel.pitched(90).up(0.03) + cone(0.008, 0.05, kGold, 4).at(0, 0.11, 0.48);
}

// All of it lies above its origin, where the gun hangs: a shot from that gun would bring it down like any other.
Mesh balloon() {
    const Outline envelope{{0.12, 0.42}, {0.45, 0.75}, {0.64, 1.1}, {0.6, 1.42}, {0.36, 1.68}, {0, 1.76}};
    return lathe(envelope, stripes(kYellow, kRed).tiled(0.7).glowing(), 12) +
           cone(0.12, 0.1, glow(0xffb040), 8).pitched(180).up(0.43) + taper(0.12, 0.16, 0.14, thatch(), 8).up(0.08) +
           tube({{0.15, 0.22, 0}, {0.24, 0.55, 0}}, 0.006, kBone, 3).ring(4);
}

// Targets are flat across x, travel along z and turn about the foot of their stick. Shots count near the top.
Mesh onStick(const Mesh& figure) { return box(0.008, 0.14, 0.014, kSteel) + figure.turned(-90).up(0.17); }

Mesh duck() {
    const Outline body{{-0.1, 0.04},  {-0.07, -0.04}, {0.04, -0.05}, {0.08, -0.01},  {0.06, 0.025},
                       {0.075, 0.06}, {0.045, 0.09},  {0.015, 0.07}, {0.015, 0.015}, {-0.05, 0.01}};
    return cutout(body, 0.012, glow(kYellow)) +
           cutout({{0.065, 0.04}, {0.115, 0.05}, {0.065, 0.07}}, 0.014, glow(kOrange)) +
           cutout(star(3, 0.008, 0.008), 0.016, kInk).at(0.048, 0.064, 0);
}

Mesh bullseye() {
    Image rings(32, 32, kRed);
    rings.dot({0.5, 0.5}, 0.38, kCream).dot({0.5, 0.5}, 0.26, kRed).dot({0.5, 0.5}, 0.12, kCream);
    return disk(0.085, picture("bullseye", rings).glowing(), 10).up(0.006).pitched(90).ring(2);
}

Mesh planeRideHub() {
    return cylinder(0.16, 0.9, stripes(kBlue, kCream).tiled(0.25), 8).up(-0.4) +
           lathe({{0, 0.5}, {0.5, 0.5}, {0.2, 0.68}, {0, 0.95}}, stripes().tiled(0.35)) +
           runningLights("lights", circle({0, 0.48, 0}, 0.5, 12), 0.03);
}

// It reaches out along x, and is carried toward -z.
Mesh planeRideArm() {
    const Mesh toy = egg(0.06, 0.055, 0.17, kGreen, 6) + box(0.3, 0.012, 0.08, kYellow).at(0, 0, -0.03) +
                     box(0.012, 0.09, 0.05, kRed).at(0, 0.02, 0.14);
    return tube({{}, {0.75, 0, 0}}, 0.016, kSteel, 4) + toy.at(0.78, 0.04, 0);
}

// It turns about x. The seats hang 1.4 from the axle.
Mesh ferrisWheel() {
    Path rim = circle({}, 1.4, 12);
    rim.push_back(rim.front());
    const Mesh side = tube(rim, 0.024, kCream, 3) + tube({{}, {0, 0, 1.4}}, 0.014, 0xf078b0, 3).ring(12);
    const Mesh bulbs =
        runningLights("light", circle({}, 1.36, 24), 0.04) + runningLights("light", circle({}, 0.75, 12), 0.04);
    return (side.up(0.17) + side.up(-0.17) + bulbs.up(0.21) + cylinder(0.2, 0.44, glow(kYellow), 8).up(-0.22))
        .rolled(90);
}

Mesh ferrisSeat() {
    return taper(0.1, 0.14, 0.1, kBlue, 6).up(-0.28) + tube({{0, -0.2, 0}, {}}, 0.008, kGold, 3) +
           cone(0.15, 0.07, kRed, 6).up(-0.05);
}

// Along z, centred on its middle.
Mesh tunnel(float radius, const Paint& paint) {
    return lathe({{radius, -1.2}, {radius, -0.4}, {radius, 0.4}, {radius, 1.2}}, paint).pitched(90);
}

Mesh rocket() {
    const Mesh fin = cutout({{0.15, 0.55}, {0.15, 0.1}, {0.46, -0.1}, {0.42, 0.25}}, 0.03, kRed);
    return lathe({{0, 0.05}, {0.16, 0.05}, {0.27, 0.6}, {0.24, 1.15}}, metal(0xd8e0f0), 8) +
           lathe({{0.24, 1.15}, {0.15, 1.5}, {0, 1.75}}, kRed, 8) + fin.ring(3) +
           disk(0.09, glow(0x80e0ff), 8).pitched(90).at(0, 0.85, 0.265).ring(4);
}

// Half of a doorway 0.9 square, on the +x side. The game shortens it along z, so it is placed with a pitch of 90.
Mesh flap() {
    const Mesh canvas = block({0, -0.9, -0.01}, {0.46, 0, 0.01}, stripes(kRed, 0xb02838).tiled(0.23)).divided(0.5) +
                        block({0, -0.9, -0.02}, {0.46, -0.82, 0.02}, kGold);
    return canvas.pitched(-90);
}

Paint patchedCanvas() { return checks(0xe8d0a0, 0xb88858).tiled(0.3); }

void cannonQuest(Disc& disc) {
    for (int i = 0; i < std::ssize(kBlockColours); ++i)
        disc.scenery(path("block" + std::to_string(i + 1)), activityBlock(i));
    disc.scenery(path("cannonstand"), cannonStand(), kFloodlight);
    disc.scenery(path("cannongun"), cannonGun(), kFloodlight);
    disc.model(path("cannonpiece"), gear(0.06, 6));
    disc.model(path("balloon"), balloon());
    disc.model(path("balloonbase"), taper(0.05, 0.1, 0.08, kIron, 6));
    disc.model(path("balloongun"), sphere(0.05, kBrass, 6) + taper(0.035, 0.028, 0.18, kBrass, 6).pitched(90));
    disc.scenery(path("blockicon"), activityBlock(0).scaled(0.3));
}

void galleries(Disc& disc) {
    disc.scenery(path("stand"), torus(0.15, 0.004, glow(kYellow), 12).up(-0.12));
    disc.scenery(path("duck"), onStick(duck()));
    disc.scenery(path("bull"), onStick(bullseye()));
    disc.scenery(path("duckicon"), duck().scaled(0.33).turned(-90));
    disc.scenery(path("bullicon"), bullseye().scaled(0.33).turned(-90));
    disc.model(
        path("bottleicon"),
        lathe({{0, -0.03}, {0.013, -0.03}, {0.013, 0.005}, {0.005, 0.018}, {0.005, 0.036}, {0, 0.036}}, 0x48d888, 8));
    disc.scenery(path("boothlights"), runningLights("glight", line({-0.85, 0, 0}, {0.85, 0, 0}, 12), 0.022));
}

void rides(Disc& disc) {
    disc.scenery(path("planeride"), planeRideHub(), kFloodlight);
    disc.scenery(path("planearm"), planeRideArm(), kFloodlight);
    disc.scenery(path("wheel"), ferrisWheel(), kFloodlight);
    disc.scenery(path("seat"), ferrisSeat(), kFloodlight);
    disc.scenery(path("tunnel"),
                 tunnel(0.42, stripes(0xf060b8, 0x60d8f8).tiled(0.66).glowing()).inward() +
                     tunnel(0.46, starry(0x5840b0).tiled(0.72)),
                 kFloodlight);
    disc.scenery(path("rocket"), rocket(), kFloodlight);
    disc.scenery(path("rocketbase"), taper(0.65, 0.55, 0.2, hazard().tiled(0.3), 8), kFloodlight);
    const Path cord = sag({-1.1, 0, 0}, {1.1, 0, 0}, 0.22, 12);
    disc.scenery(path("stringlights"), runningLights("lights", cord, 0.025) +
                                           tube(sag({-1.1, 0.02, 0}, {1.1, 0.02, 0}, 0.22, 5), 0.004, kIron, 3));
}

void canvas(Disc& disc) {
    disc.scenery(path("flap"), flap(), kFloodlight);
    disc.scenery(path("curtain"), flap().mirrored(), kFloodlight);
    disc.scenery(path("tentwall"), box(0.66, 0.66, 0.02, patchedCanvas()).centred().divided(0.4), kFloodlight);
    for (int i = 1; i <= 5; ++i) {
        const Mesh rag = cutout(star(2 + i % 3, 0.13, 0.07), 0.006, patchedCanvas()).rolled(70 * i);
        disc.model(path("rag" + std::to_string(i)), rag);
    }
}

}  // namespace

RECIPE(attractions) {
    cannonQuest(disc);
    galleries(disc);
    rides(disc);
    canvas(disc);
}

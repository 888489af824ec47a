// Level 13: a walled tank farm by night, with five guarded keys and the shed of the broken giant.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Builds the yard of level 13 with its gems, and the models that guard its keys. Both recipes read
// one table of key sites: the yard puts a plinth at each, and the guards get a key, a shield and a
// two-part raygun in its colour, in files named after it. Tanks, vats and pipes are built around
// the origin or on one side and then placed or mirrored. The heights in the table must agree with
// the vats that the yard builds.
const std::string kFolder = "models/factory/refinery/";
const std::string kPlacement = "scriptC/level13/place.tom";

constexpr int kCopper = 0xc87c50, kVerdigris = 0x68a89c, kWall = 0x886470, kBrew = 0x90ff70;
constexpr Lighting kNight{0x6c6898, 0x504460, 0x485070, {-0.45, 0.75, 0.5}, 0.5f, 700};

struct KeySite {
    std::string name;
    int colour;
    Vec key;
    float deck;  // the height of what it stands on
};

// Orange and yellow stand on vats, so their decks repeat the heights and places given in yard():
// 0.8 at (-4.8, -1) and 1.3 in the middle.
const KeySite kSites[] = {
    {"blue", 0x4880ff, {-4.6, 0.5, 4.6}, 0},    {"green", 0x48e060, {4.6, 0.5, 4.6}, 0},
    {"orange", 0xff9830, {-4.8, 1.2, -1}, 0.8}, {"red", 0xff4840, {4.8, 0.35, -1}, 0},
    {"yellow", 0xffe840, {0, 1.7, 0}, 1.3},
};

Mesh plinth(const KeySite& site) {
    // The plinth ends 0.24 below the key's position, to leave room for the lower half of the key.
    // A key must therefore be more than 0.24 above its deck: red, at 0.35 above the ground, gets a
    // plinth of 0.11.
    const float height = site.key.y - site.deck - 0.24f;
    const Mesh post =
        taper(0.24, 0.13, height, metal(kIron), 8) + hoop(0.14, 0.025, glow(site.colour, 2), 8).up(height);
    return (post + lamp(site.colour, 1.6).up(0.6)).at(site.key.x, site.deck, site.key.z);
}

// Its dome covers its top.
Mesh storageTank(float radius, float height, int colour) {
    return lathe({{radius, 0}, {radius, height}}, metal(colour).tiled(0.7), 12) +
           dome(radius, colour, 12).scaled(1, 0.35, 1).up(height) +
           cylinder(radius + 0.02f, 0.12, hazard().tiled(0.25), 12).up(0.2);
}

// Flat on top, for a key and its guards.
Mesh vat(float radius, float height, int colour) {
    // The middles of a twelve-sided wall's flats lie at about 0.966 of its radius, so at 0.98 the
    // porthole is just in front. The turn of 15 is half a side.
    const Mesh porthole = disk(0.1, glow(kBrew, 1.2), 8).pitched(90).at(0, height * 0.55f, radius * 0.98f);
    // The last point runs in to the axis and closes the top, which the storage tank leaves to its
    // dome.
    return lathe({{radius, 0}, {radius, height}, {0, height}}, metal(colour).tiled(0.7), 12) +
           hoop(radius, 0.035, kBrass, 12).up(height) + porthole.turned(15).ring(4);
}

Mesh flareStack() {
    return taper(0.2, 0.09, 2.2, stripes(0xd85040, 0xf0e8d8), 8) + hoop(0.11, 0.03, glow(0xffa040, 2.5), 8).up(2.2);
}

// A valve's hand wheel, centred and facing +z.
Mesh handWheel(float radius, const Paint& paint) {
    // Rim, spokes and hub are made lying flat, since hoop and ring work around the upright axis,
    // and the finished wheel is then tipped up to face +z.
    return (hoop(radius, radius * 0.07f, paint, 10) + tube({{}, {0, 0, radius}}, radius * 0.045f, paint, 4).ring(4) +
            cylinder(radius * 0.16f, radius * 0.24f, kBrass, 6).centred())
        .pitched(90);
}

Mesh pipework() {
    // Both open ends are hidden: the pipe starts at 0.9, inside the middle vat of radius 1, and
    // ends about 0.63 from the middle of a storage tank of radius 0.8.
    const Mesh main =
        tube({{0.9, 0.95, 0}, {2.6, 0.95, 0}, {2.8, 0.95, 0.2}, {2.8, 0.95, 1}, {3, 0.95, 1.2}, {4.8, 0.95, 1.6}}, 0.07,
             kCopper);
    // Half an arch, which ends at x = 0 so that its mirror image carries it on down the other
    // side. The wheel stands at 3.11, clear of the pipe's front at 3.08.
    const Mesh gantry = tube({{1.3, 0, 3}, {1.3, 1.3, 3}, {1.1, 1.5, 3}, {0, 1.5, 3}}, 0.08, kVerdigris) +
                        handWheel(0.14, 0xd84838).at(1.3, 0.7, 3.11);
    const Mesh vent = cylinder(0.16, 0.1, hazard().tiled(0.15), 8).at(2.4, 0, -2);
    return (main + gantry + vent).paired();
}

Mesh yard() {
    const Paint paving = cobbles(0x9890a0).tiled(1.2), wall = brick(kWall, 0x585060).tiled(1);
    Mesh world = rooms({
        {{-6.5, 0, -3}, {6.5, 3, 6.5}, paving, wall},
        {{-1, 0, 6.5}, {1, 1.3, 7.8}, paving, metal(kVerdigris), metal(kIron)},
        {{-3.1, 0, -8.2}, {3.1, 3, -3}, checks(0x908ca0, 0x686480).tiled(1.4), metal(0x6c7c98).tiled(1)},
    });
    // The strip is raised by 0.004 so that it does not flicker through the paving.
    world += block({-0.4, 0, -3}, {0.4, 0.004, 6.5}, metal(0xb0a070).tiled(0.8));
    world += cylinder(0.3, 0.06, hazard().tiled(0.2), 10).at(0, 0, 4.6);
    world += vat(1, 1.3, kCopper) + vat(1.15, 0.8, kVerdigris).at(-4.8, 0, -1);
    world += (storageTank(0.8, 1.5, 0xc8c0b0).at(5.4, 0, 1.8) + flareStack().at(2.6, 0, 1.8)).paired() + pipework();
    world += lampPost(0.9).atEach(
        {{-0.9, 0, 5.2}, {0.9, 0, 5.2}, {-2.7, 0, -3.4}, {2.7, 0, -3.4}, {-1.6, 0, -5.8}, {1.6, 0, -5.8}});
    world +=
        barrel(0.26, metal(0x589858))
            .strewn({{-2.6, 0, 6.1}, {-2.9, 0, 5.9}, {2.8, 0, 6.1}, {6, 0, -2.6}, {5.7, 0, -2.7}, {-2.7, 0, -7.7}});
    world += glowingWindow(0.5, 0.7, 0x90e8ff, 2).at(-2.1, 1.5, -8.19).row(2, {4.2, 0, 0}) +
             lamp(0xfff0d0, 3).at(0, 1.6, -5.6);
    world += glowingWindow(0.6, 0.5).at(4.8, 1.9, -2.99).paired() +
             glowingWindow(0.6, 0.5).turned(180).at(3, 1.7, 6.49).paired();
    for (const KeySite& site : kSites) world += plinth(site);
    return world.withoutUndersides();
}

// A clockwork key.
Mesh robotKey(int colour) {
    // The loops reach 0.006 past the middle line, so they overlap each other and the stem with no
    // gap between.
    const Mesh wings = hoop(0.03, 0.012, colour, 8).pitched(90).at(0.036, 0.04, 0).paired();
    return wings + cylinder(0.011, 0.11, kSteel, 6).up(-0.07) + box(0.04, 0.025, 0.012, colour).at(0.014, -0.07, 0);
}

// The same for the counter, which is only ever seen small: coarser wings on a square stem.
Mesh counterKey(int colour) {
    const Mesh wings = hoop(0.03, 0.012, colour, 8, 3).pitched(90).at(0.036, 0.04, 0).paired();
    return wings + cylinder(0.011, 0.11, kSteel, 4).up(-0.07) + box(0.04, 0.025, 0.012, colour).at(0.014, -0.07, 0);
}

// It stands on its deck.
Mesh raygunBase(int colour) {
    // The two cheeks stand either side of the middle, where the barrel's pivot goes. Base and
    // barrel share an origin, so they fit when placed at one point.
    return lathe({{0.14, 0}, {0.09, 0.06}, {0, 0.06}}, kIron, 8) + hoop(0.11, 0.015, colour, 8, 3).up(0.05) +
           box(0.025, 0.16, 0.07, kSteel).at(0.07, 0.05, 0).paired();
}

// Its shots leave 0.13 above the pivot. The barrel's ends are inside the body and the muzzle, and the pivot's top is
// inside the body.
Mesh raygunBarrel(int colour) {
    // The gun is built pointing up, and pitched(90) then lays it along +z. The coils sit at 0.08,
    // 0.115 and 0.15 on a barrel 0.19 long.
    const Mesh coils = hoop(0.04, 0.011, colour, 8, 3).up(0.08).row(3, {0, 0.035, 0});
    const Mesh gun = egg(0.06, 0.09, 0.06, colour, 8) + lathe({{0.018, 0}, {0.018, 0.19}}, kSteel, 6) + coils +
                     sphere(0.026, 0xffffff, 5).up(0.2);
    // The pivot is added after the tipping, so it stays upright.
    return gun.pitched(90).up(0.13) + lathe({{0, 0}, {0.025, 0}, {0.025, 0.1}}, kIron, 6);
}

}  // namespace

RECIPE(level13) {
    disc.world("models/factory/refinery.bsp", yard(), kNight);
    disc.scatter(kPlacement, "blugem", circle({0, 0.5, 0}, 1.7, 19));
    disc.scatter(kPlacement, "redgem", circle({0, 0.9, 0}, 1.7, 17));
    disc.scatter(kPlacement, "yellgem", circle({0, 1.3, 0}, 1.7, 12));
    disc.scatter(kPlacement, "blugem", line({-1.6, 0.45, 4.8}, {-3.4, 0.45, 4.6}, 7));
    disc.scatter(kPlacement, "blugem", line({1.6, 0.45, 4.8}, {3.4, 0.45, 4.6}, 7));
    // The outer two float over the storage tanks, whose flattened domes end at 1.5 + 0.35 * 0.8 =
    // 1.78; the third is over the arch of pipe at 1.5.
    disc.scatter(kPlacement, "yellgem", {{-5.4, 2.05, 1.8}, {5.4, 2.05, 1.8}, {0, 1.8, 3}});
    disc.scatter(kPlacement, "yellgem", {{2.6, 0.3, -7.7}});
}

RECIPE(refineryGuards) {
    // A site added to the table gets its plinth and all four of these models with no further
    // change here.
    for (const KeySite& site : kSites) {
        disc.model(kFolder + site.name + "_key.dff", robotKey(site.colour));
        // The picture's name includes the site's, so that each shield keeps its own colour.
        disc.model(kFolder + site.name + "_shield.dff",
                   sphere(0.21, picture(site.name + "_shield", Image(8, 8, site.colour)).glowing(), 12));
        disc.scenery(kFolder + site.name + "_raygun.dff", raygunBase(site.colour), unshadowed(kDaylight));
        disc.scenery(kFolder + site.name + "_barrel.dff", raygunBarrel(site.colour), unshadowed(kDaylight));
    }
    disc.model(kFolder + "keycounter.dff", counterKey(kGold).scaled(0.5));
}

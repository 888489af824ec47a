// The thieves' woods: the jester's camp in the west, the thief's hut and a misty dell in the middle, and the cave of
// the sword in the east. They are built on y = 0 and then lowered to where the level keeps its mists and its bats.

#include "mkdisc/sample/medieval/townscape.h"

using namespace kit;

namespace {

// Builds the woods level as one world mesh plus separate models and gem placements. Ground, woods,
// camp and cave are joined at y = 0 and the recipe lowers them together by kGround; gems are
// written in the same space and lowered one by one, while the hut, rocks, sword and canopy are
// saved about their own origins. The height function serves terrain, plants and gems alike, and
// kRockFace and kCaveMouthZ tie the woods to the cave.
constexpr float kGround = -2.85;
constexpr float kRockFace = 8.8, kCaveMouthZ = 1.9;
constexpr Vec2 kDell{3.4, -2.2};
constexpr Vec kSword{12.8, 0, 1.9};

constexpr Lighting kGreenShade{0x889c78, 0x606848, 0x988848, {-0.5, 0.8, 0.35}, 0.6f, 800};

// The hollow is 1.85 deep within 1.2 of kDell and fades out at 3.8. Lanes, camp and cave are laid
// at fixed heights near 0, so they must stay more than 3.8 away from kDell.
float height(float x, float z) { return -1.85f * ramp(3.8, 1.2, (Vec2{x, z} - kDell).length()); }

Paint crag() { return rock(0x98948c); }
Paint logs() { return planks(0xa87848).tiled(0.45); }

Mesh ground() {
    const Outline outline{{-11.2, -1}, {-9, -2.6},  {-6.6, -3.2}, {-3.5, -5},      {0, -5.2},
                          {2, -6.4},   {5.4, -6.4}, {8, -4.4},    {kRockFace, -1}, {kRockFace, 4.4},
                          {5, 5},      {0, 5.2},    {-4, 4.6},    {-7.4, 4.4},     {-11, 3.8}};
    // Leaves a gap in the thicket along x = 8.8 from z = -1 to 4.4, where the cave's rock face
    // stands instead. The bounds repeat two corners of the outline.
    const Mesh thicket = cliffs(outline, -0.4, 3.2, leaves(0x386838, 0x78a048), 1).where([](Vec p) {
        return p.x < kRockFace - 0.1f || p.z < -1 || p.z > 4.4f;
    });
    const Outline track{{-10, 1.6}, {-7.4, 1.2}, {-5, 1.9},  {-2, 1.7},
                        {1, 2.6},   {4, 2.7},    {6.6, 2.2}, {kRockFace, kCaveMouthZ}};
    const Paint dirt = earth(0xb89060);
    // The side path lies 0.004 above the track, because the two overlap where they meet and
    // surfaces at one height would flicker.
    return terrain({-12, -7.2}, {9.2, 6}, 0.7, height, grass(0x609838, 0xa8c850)) + thicket +
           lane(track, 0.01, 0.7, dirt) + lane({{-2.7, 1.5}, {-3.1, 0}, {-3, -1.8}}, 0.014, 0.45, dirt);
}

Mesh toadstool(float size, Colour cap) {
    const Mesh spots = disk(0.07, kBone, 5).pitched(28).ring(5, 0.33).up(0.91);
    return (mushroom(1, cap) + spots).scaled(size);
}

Mesh woods() {
    const Paint autumn = leaves(0xb86828, 0xf0c050);
    const auto at = [](const Outline& places) { return onGround(height, places); };
    // Cutting away what lies near y = 0 and y = 1.1 removes the cylinder's end caps, and twoSided
    // lets the inside of the log be seen.
    const Mesh hollowLog =
        cylinder(0.24, 1.1, wood(), 8).where([](Vec p) { return p.y > 0.01f && p.y < 1.09f; }).twoSided();
    const Mesh stump = lathe({{0.36, -0.05}, {0.25, 0.12}, {0.23, 0.5}}, wood(), 7) + disk(0.23, 0xe0b878, 7).up(0.5);
    // The blue toadstools and their lamp use the hollow's depth directly: a ring of 0.85 stays on
    // the flat floor, which reaches 1.2 from kDell. A new depth in height must be copied here.
    return tree(2.7).strewn(at({{-10.4, 3.1},
                                {-7.2, 3.6},
                                {-6.8, -2.2},
                                {-4.6, 3.7},
                                {-1, 4.2},
                                {-0.9, -0.4},
                                {-1.6, -4.2},
                                {2.6, 4.2},
                                {6.2, 4.1},
                                {7.7, -1},
                                {-5, -3.3}})) +
           tree(2.1, autumn).strewn(at({{-9.4, -1.6}, {-5.4, 0.2}, {0.7, 3.9}, {4.5, 4}, {7.3, 0.6}, {0.4, -4.4}})) +
           pine(2.8).strewn(at({{-8, -2.3}, {-2.9, 4.1}, {7.9, 3.7}, {-3.6, -4.4}, {7.3, -3.9}, {3.6, -6}})) +
           bush(0.28).strewn(at({{-8.6, 3.4},
                                 {-6.2, 2.7},
                                 {-3.9, 0.8},
                                 {-1.9, 0.6},
                                 {0.6, 1.5},
                                 {3.4, 3.6},
                                 {5.8, 1.2},
                                 {-4.2, -1.9}})) +
           toadstool(0.2, 0xe04830)
               .strewn(at({{-6.4, 0.6}, {-6.6, 0.4}, {-0.4, 2.9}, {5.4, 3.2}, {-2.1, -1.2}, {7.4, 2.8}})) +
           toadstool(0.32, 0x58b8e8).ring(7, 0.85).at(kDell.x, -1.85, kDell.y) +
           lamp(0x80d8ff, 2).at(kDell.x, -1.3, kDell.y) + toadstool(1, 0xe04830).at(1.9, 0, 3.7) +
           toadstool(0.6, 0xf09838).at(2.5, 0, 3.4) + hollowLog.centred().rolled(90).at(-3.4, 0.2, 3) +
           stump.at(-5.6, 0, -1.6) + (boulder(0.2, crag()).scaled(1, 2.8, 0.8)).ring(5, 0.55).at(-0.9, 0, -2.5);
}

Mesh camp() {
    // Two wheels stand 0.6 apart on one side and paired mirrors them across x = 0, which needs the
    // wagon still centred on the origin, before it is turned and moved.
    const Mesh wagon = box(0.56, 0.42, 0.95, stripes(0xd03878, 0xf0c838).tiled(0.3)).up(0.14) +
                       roof(0.72, 0.2, 1.1, shingles(0x38a8a0).tiled(0.4), planks()).up(0.56) +
                       wheel(0.14, wood(), 6).turned(90).row(2, {0, 0, 0.6}).at(0.31, 0.14, -0.3).paired() +
                       door(0.22, 0.36).at(0, 0.15, 0.48) +
                       glowingWindow(0.16, 0.14).turned(90).at(0.28, 0.32, 0).ring(2);
    // The bunting runs from the tent's top at 0.85 to the wagon's roof at 0.56 + 0.2 = 0.76; its
    // ends do not follow when either is moved.
    return wagon.turned(-25).at(-7.5, 0, -0.5) + tent(0.5, 0.85, stripes(0x38a8a0)).at(-9.2, 0, -0.3) +
           campfire().at(-8.3, 0, 2.7) + bunting({-9.2, 0.85, -0.3}, {-7.7, 0.76, -0.1}, 10) +
           crate().strewn({{-8.3, 0, -0.6}, {-8.5, 0, -0.3}}) +
           portalArch("VILLAGE", 0xe05040).turned(90).at(-10.2, 0, 1.6);
}

Mesh cave() {
    const Paint walls = rock(0x787088), floor = earth(0x807488);
    const Bounds mouth{{kRockFace - 1, 0, kCaveMouthZ - 0.35f}, {10.6, 0.7, kCaveMouthZ + 0.35f}};
    const Mesh dripstone = cone(0.13, 0.55, walls, 5);
    // The first room is there for its east wall alone. Rooms are seen from inside, so that wall
    // faces the woods as the rock face, and the filter drops the rest by keeping what lies at
    // kRockFace or beyond. The passage shares the planes x = 8.8 and x = 10.6 with its neighbours,
    // which is what opens them into each other.
    return rooms({{{kRockFace - 1, -0.4, -1.4}, {kRockFace, 3.4, 4.9}, kOpen, crag()},
                  {{kRockFace, 0, mouth.low.z}, mouth.high, floor, walls, walls},
                  {{10.6, 0, -1}, {15, 1.7, 4.4}, floor, walls, walls}})
               .where([](Vec p) { return p.x > kRockFace - 0.001f; }) +
           boulder(0.6, crag()).scaled(0.7, 1.8, 1).strewn({{kRockFace - 0.05f, 0, 0.2}, {kRockFace - 0.05f, 0, 3.6}}) +
           boulder(0.7, crag()).scaled(0.5, 1, 1.6).at(kRockFace, 1.4, kCaveMouthZ) +
           boulder(0.6, walls)
               .scaled(1, 1.9, 1)
               .strewn({{10.8, 0, -0.8},
                        {10.8, 0, 4.2},
                        {14.8, 0, -0.8},
                        {14.8, 0, 4.2},
                        {12.8, 0, -1.2},
                        {15.2, 0, 1.8},
                        {12.9, 0, 4.6}}) +
           dripstone.pitched(180).strewn({{12, 1.7, 0},
                                          {12.5, 1.7, 2.9},
                                          {13.9, 1.7, 1.6},
                                          {14.1, 1.7, -0.3},
                                          {11.4, 1.7, 2.6},
                                          {13.7, 1.7, 3.5}}) +
           crystals(0.45, 0xc088f8, 2.6).atEach({{11.7, 0, -0.5}, {14.5, 0, 3}}) +
           crystals(0.45, 0x70d0f8, 2.6).atEach({{11.8, 0, 4}, {14.5, 0, 0.5}}) +
           lamp(0x90a0ff, 1.2).at(9.8, 0.4, kCaveMouthZ) + cylinder(0.16, 0.12, stone().tiled(0.3), 8).at(kSword) +
           lamp(0xfff0c0, 1.6).at(kSword + kAxisY);
}

// The hut is 0.7 square. Each wall stands on its own origin, about which it falls outward.
void hut(Disc& disc) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        disc.scenery("models/medieval/hut/" + name + ".dff", mesh.divided(0.25), unshadowed(kDaylight));
    };
    // Walls 0.04 thick on the edges of a 0.7 square need 0.7 + 0.04 = 0.74 of width to close the
    // corners.
    const Mesh plain = box(0.74, 0.5, 0.04, logs());
    const Mesh windowed = plain + glowingWindow(0.14, 0.14).at(0, 0.22, 0.02);
    // The cutter starts below the wall and passes both faces, so the doorway reaches right down to
    // the ground.
    save("front", carved({-0.37, 0, -0.02}, {0.37, 0.5, 0.02}, logs(), {{{-0.14, -1, -1}, {0.14, 0.38, 1}}}));
    save("left", windowed.turned(-90));
    save("back", plain);
    save("right", windowed.turned(90));
    // Moved by half its width, so that one edge lies on the origin and the door can swing about
    // it.
    save("door", door(0.28, 0.39, planks(0x7858a8)).at(0.14, 0, 0));
    save("doorway", box(0.28, 0.38, 0.01, kInk));
    save("roof", roof(0.98, 0.42, 0.88, thatch(), logs()) + box(0.74, 0.01, 0.74, logs()));
    save("floor", box(0.7, 0.012, 0.7, planks(0x786048)));
}

void rocks(Disc& disc) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        disc.scenery("models/medieval/" + name + ".dff", mesh.centred().divided(0.2), unshadowed(kDaylight));
    };
    save("swrock1", crystal(0.1, 0.5, rock(0xc090f0), 5).rough(0.01));
    save("swrock2", boulder(0.17, rock(0xd8a060)).scaled(1, 2, 1));
    save("swrock3", boulder(0.24, rock(0x90a088)).scaled(1, 1.3, 1));
    save("rockbd", egg(0.35, 0.62, 0.62, rock(0xc0a078), 8).rough(0.03));
    // Radii grow from 0.085 to 0.175. The name puts a 0 before n, which suits single digits.
    for (int n = 1; n <= 7; ++n) {
        disc.model("models/medieval/rockbd0" + std::to_string(n) + ".dff",
                   sphere(0.07f + 0.015f * float(n), rock(0xc0a078), 5).rough(0.03, n));
    }
    disc.model("models/medieval/sword.dff", sword(0xe8f0ff).turned(90).rolled(180).scaled(0.62).centred());
}

void canopy(Disc& disc) {
    const Image boughs(128, 128, [](float u, float v) {
        return gradient({0x305828, 0x487838, 0x80b048, 0xf0f8b0}, 1.7f * clouds(u, v, 10) - 0.4f);
    });
    // The disk's face is turned downward, because the canopy is looked at from beneath.
    disc.scenery("models/medieval/canopy.dff", disk(24, picture("canopy", boughs).tiled(5).glowing(), 8).inward());
}

void gems(Disc& disc) {
    const auto scatter = [&](const std::string& type, Path places) {
        // Changes a copy, since places is taken by value. The written heights are above the local
        // ground: 0.55 over the hollow's floor becomes 0.55 - 2.85 - 1.85 = -4.15. In the cave
        // height gives 0, so only kGround counts.
        for (Vec& place : places) place.y += kGround + height(place.x, place.z);
        disc.scatter("scriptC/level02/place.tom", type, places);
    };
    scatter("grngem",
            curve({{-6.4, 0.3, 1.4}, {-5, 0.3, 1.9}, {-2, 0.3, 1.7}, {1, 0.3, 2.6}, {4, 0.3, 2.7}, {7, 0.3, 2.2}}, 26));
    scatter("grngem", curve({{-2.7, 0.3, 1.1}, {-3.1, 0.3, 0}, {-3, 0.3, -1}}, 5));
    scatter("grngem", circle({-8.3, 0.5, 2.7}, 0.6, 9));
    scatter("blugem", curve({{0.4, 0.3, 1}, {1.6, 0.35, -0.6}, {2.6, 0.35, -1.5}}, 6));
    scatter("blugem", circle({kDell.x, 0.55, kDell.y}, 1.1, 12));
    scatter("blugem", curve({{4.6, 0.4, -3.2}, {5.8, 0.4, -3.6}, {6.7, 0.4, -2}, {6.6, 0.3, 0.6}}, 8));
    scatter("redgem", circle({kSword.x, 1, kSword.z}, 1.2, 8));
    scatter("redgem", line({-6, 1.5, 1.6}, {4, 1.5, 2.2}, 6));
    // The first hangs 0.4 above the tent's top and the third over the 0.6 toadstool, so they must
    // move with those props.
    scatter("yellgem",
            {{-9.2, 1.25, -0.3}, {-3, 1.15, -2.2}, {2.5, 0.8, 3.4}, {-2.4, 0.3, -4}, {9.8, 0.3, kCaveMouthZ}});
}

}  // namespace

RECIPE(level02) {
    disc.world("models/medieval/level02.bsp", (ground() + woods() + camp() + cave()).up(kGround), kGreenShade);
    hut(disc);
    rocks(disc);
    canopy(disc);
    gems(disc);
}

// The village at night: a canal runs from the waterfall to the town wall, between two streets and a market square.
// It is built on y = 0 and then lowered to where the level keeps its rats and bats.

#include "mkdisc/sample/medieval/townscape.h"

using namespace kit;

namespace {

// The whole village is modelled with its streets at y = 0. The recipe lowers the world by this
// once and gems() does the same for its places, so a gem at 0.3 ends up at -1.9. The scenery files
// are not lowered.
constexpr float kGround = -2.2;
// kCanal has to stay midway between the banks, and they 1 apart: the kerbs, the bridges and the
// ribbon of water are all made for that width. From kPoolStart on, the channel widens into the
// pool.
constexpr float kWestBank = -1.1, kEastBank = -0.1, kCanal = -0.6, kPoolStart = 7.6, kWater = -0.14;
constexpr float kWall = -7, kWallHeight = 1.7;
// The opening is shared by the lane, the cut in the wall, the cave behind it and doorLeaf(), which
// is half as wide.
constexpr float kDoorLeft = 4.4, kDoorWidth = 1.105, kDoorHeight = 1.1, kDoorMiddle = kDoorLeft + kDoorWidth / 2;
// Lanes lie this far above the turf, since two surfaces in one plane would flicker through each
// other.
constexpr float kPaving = 0.008;

constexpr Lighting kNight{0x747098, 0x544858, 0x50587c, {-0.45, 0.75, 0.5}, 0.6f, 700};

Paint masonry() { return stone(0xa8a0a0); }
Paint crag() { return rock(0x8c88a0); }

Mesh ground() {
    const Heights level = [](float, float) { return 0.0f; };
    const Paint turf = grass(0x4c9048, 0x88b858), paving = cobbles(0xb8a898).tiled(0.55), dirt = earth(0xb08c60);
    const auto field = [&](Vec2 corner, Vec2 opposite, const Paint& paint) {
        return terrain(corner, opposite, 1.1, level, paint);
    };
    // The patches meet edge to edge and leave two gaps, one between the banks and one from x = -2
    // to 0.8 beyond kPoolStart. canal() fills exactly these with its sunken rooms, so a change to
    // either needs the same change in the other.
    return field({-10.4, kWall}, {-2.7, kPoolStart}, turf) + field({-10.4, kPoolStart}, {-2, 12}, turf) +
           field({-2.7, kWall}, {kWestBank, kPoolStart}, paving) +
           field({kEastBank, kWall}, {1.8, kPoolStart}, paving) + field({1.8, -2.4}, {4.4, 2.6}, paving) +
           field({1.8, 2.6}, {4.4, kPoolStart}, turf) + field({1.8, kWall}, {4.4, -2.4}, turf) +
           field({4.4, kWall}, {8.4, kPoolStart}, turf) + field({0.8, kPoolStart}, {6.4, 10.6}, turf) +
           lane({{-2.7, 0.8}, {-5, 1.05}, {-7.4, 0.8}}, kPaving, 0.8, dirt) +
           lane({{4.4, 0.8}, {5.3, 0.85}, {6.2, 0.8}}, kPaving, 0.8, dirt) +
           lane({{3.9, -2.4}, {4.6, -4}, {kDoorMiddle, -5.5}, {kDoorMiddle, kWall}}, kPaving, 1, paving) +
           lane({{-2.7, 7}, {-4.6, 7.3}, {-6, 7.6}}, kPaving, 0.6, dirt) +
           lane({{1, kPoolStart}, {1.7, 8.1}, {2.6, 8.3}}, kPaving, 0.7, dirt) +
           lane({{-2.7, -5.2}, {-3.8, -5}, {-4.8, -5.4}}, kPaving, 0.7, dirt);
}

Mesh bridge() {
    // The underside opens from -0.5 to 0.5, the width of the canal, so only the feet beyond that
    // rest on the banks. The top peaks at 0.37, and the fence posts follow it, 0.03 in from the
    // edge of the 0.6 deep arch.
    const Outline side{{-0.85, 0}, {-0.5, 0}, {-0.36, 0.2}, {0, 0.29}, {0.36, 0.2},
                       {0.5, 0},   {0.85, 0}, {0.42, 0.3},  {0, 0.37}, {-0.42, 0.3}};
    const Path posts{{-0.8, 0.04, 0.27}, {-0.42, 0.3, 0.27}, {0, 0.37, 0.27}, {0.42, 0.3, 0.27}, {0.8, 0.04, 0.27}};
    return cutout(side, 0.6, stone(0xc0b4a8).tiled(0.45)) + fence(posts, 0.15).ring(2) +
           lantern(0.12, kLamplight, 1.6).at(0, 0.52, 0.27);
}

Mesh canal() {
    const Paint bed = earth(0x385068), quay = stone(0x9890a0).tiled(0.5);
    const Mesh kerb = box(0.08, 0.03, kPoolStart - kWall, quay).at(0.54, 0, (kPoolStart + kWall) / 2).paired();
    const Mesh outflow = arch(0.7, 0.45, 0.1, 0.1, quay) + panel(0.7, 0.45, kInk).at(0, 0.22, 0.01) +
                         tube({{0, -0.1, 0.04}, {0, 0.44, 0.04}}, 0.012, kIron, 3).row(5, {0.13, 0, 0}).at(-0.26, 0, 0);
    return rooms({{{kWestBank, -0.35, kWall}, {kEastBank, 0, kPoolStart}, bed, quay},
                  {{-2, -0.35, kPoolStart}, {0.8, 0, 10.6}, bed, quay}}) +
           kerb.at(kCanal, 0, 0) + outflow.at(kCanal, kWater, kWall) +
           bridge().atEach({{kCanal, 0, 4.4}, {kCanal, 0, 0.8}, {kCanal, 0, -4.2}});
}

// The water falls from a lip of rock, in front of a ledge.
Mesh falls() {
    return boulder(0.75, crag()).scaled(1.2, 0.7, 1).at(kCanal, 2.55, 10.1) +
           boulder(0.5, crag()).scaled(1.2, 0.5, 1).at(kCanal, 0.35, 10) +
           boulder(0.45, crag()).strewn({{-1.9, -0.2, 9.7}, {0.7, -0.2, 9.7}}) +
           crystals(0.4, 0x78c8ff, 2.4).atEach({{-1.7, 0.25, 9.5}, {0.5, 0.25, 9.5}});
}

Mesh edge() {
    const Outline outline{{-2, 10},    {0.8, 10},   {3, 9.8},    {5.2, 8.4},   {6.6, 5},     {7.6, 2},
                          {7.6, -0.5}, {6.9, -3.5}, {6.9, -7.7}, {-6.5, -7.7}, {-7.2, -3.5}, {-8.8, -1},
                          {-8.8, 2},   {-8, 4.5},   {-9.6, 7},   {-9.6, 11.2}, {-5, 11.4},   {-3.2, 10.4}};
    // At the back only the cliff above 1.3 is kept, or it would stand across the cave behind the
    // door. The town wall is 1.7 high, so it hides the cut edge from the village.
    return cliffs(outline, -0.2, 3.7, crag(), 1.6).where([](Vec p) { return p.z > -7.5f || p.y > 1.3f; });
}

Mesh townWall() {
    const Paint slate = shingles(0x5068b0), cave = rock(0x886050);
    const float right = kDoorLeft + kDoorWidth;
    // The filter drops the face that would rest on the wall, and has to come before at() lifts the
    // block, while that face is still at y = 0. Twenty-seven blocks 0.5 apart run from x = -6.5 to
    // 6.5.
    const Mesh merlons = box(0.22, 0.14, 0.08, masonry())
                             .where([](Vec p) { return p.y > 0.001f; })
                             .row(27, {0.5, 0, 0})
                             .at(-6.5, kWallHeight, kWall - 0.04f);
    const Mesh gate = tower(0.42, 2, masonry(), slate).at(1.05, 0, 0.05).paired() +
                      box(kDoorWidth + 0.3f, 0.16, 0.16, stone(0xc8b8a0)).up(kDoorHeight) +
                      banner(0.26, 0.55, cloth(0xb03038)).at(1.05, 1.15, 0.5).paired() +
                      signboard("DRAGONS", 0xe0a030, 0.8).at(0, 1.42, 0.03) +
                      brazier(0.3, 2.4).at(0.85, 0, 0.85).paired();
    // The cut is 0.01 larger than the passage at the sides and above, so the wall's inner faces do
    // not coincide with the cave's. It also runs beyond the front and back of the wall, to go
    // right through.
    return carved({-7.4, 0, -8.4}, {7.6, kWallHeight, kWall}, masonry(),
                  {{{kDoorLeft - 0.01f, -1, -9}, {right + 0.01f, kDoorHeight + 0.01f, -6}}}) +
           rooms({{{kDoorLeft, 0, -10}, {right, kDoorHeight, kWall}, cobbles(), cave, cave},
                  {{kDoorLeft, 0, kWall}, {right, kDoorHeight, -6}}}) +
           lamp(0xff9030, 2.2).at(kDoorMiddle, 0.6, -8.2) + merlons + gate.at(kDoorMiddle, 0, kWall) +
           tower(0.45, 2.1, masonry(), slate).atEach({{-6.2, 0, kWall}, {1.6, 0, kWall}}) +
           banner(0.3, 0.7, cloth(0x3858b0))
               .atEach({{-3.2, 1.5, kWall + 0.02f}, {-1.7, 1.5, kWall + 0.02f}, {0.5, 1.5, kWall + 0.02f}});
}

Mesh houses() {
    struct Plot {
        float x, z, yaw;
    };
    // A plot's place in this list picks its colours and its height, so adding one in the middle
    // changes the look of those after it. The sixth, n = 5, gets walls[0] and roofs[1]. Five walls
    // against four roofs give 20 pairings before one repeats, more than the 13 plots need.
    constexpr Plot kPlots[] = {{2.35, 6.2, -90},  {2.35, 4.8, -90}, {2.35, 3.4, -90}, {-3.25, 5.7, 90},
                               {-3.25, 4.3, 90},  {-3.25, 2.7, 90}, {-3.25, -1, 90},  {-3.25, -2.4, 90},
                               {-3.25, -3.8, 90}, {2.55, -3, 0},    {2.35, -5, -90},  {5, -1.2, -90},
                               {3.9, 3.2, 180}};
    const Colour walls[] = {0xf8e4c0, 0xf0c0b0, 0xd0e0d0, 0xf8d890, 0xd8d0f0};
    const Paint roofs[] = {shingles(0xc05848), shingles(0x5878b8), thatch(), shingles(0x489088)};
    Mesh mesh;
    int n = 0;
    for (const Plot& plot : kPlots) {
        mesh += townhouse(walls[n % 5], roofs[n % 4])
                    .scaled(1, 0.92f + 0.2f * chance(n), 1)
                    .turned(plot.yaw)
                    .at(plot.x, 0, plot.z);
        ++n;
    }
    return mesh;
}

Mesh streets() {
    // The profile goes up the outside, over the rim and down the inside to 0.08, just under the
    // water at 0.1. The water's disk is 0.01 wider than the shaft, so its edge is hidden in the
    // stone.
    const Mesh well = lathe({{0.26, 0}, {0.26, 0.18}, {0.2, 0.18}, {0.2, 0.08}}, stone().tiled(0.3), 8) +
                      disk(0.21, glow(0x60b0f0, 0.9), 8).up(0.1) +
                      box(0.03, 0.6, 0.03, wood()).at(0.24, 0, 0).paired() +
                      roof(0.5, 0.18, 0.64, shingles().tiled(0.3), planks()).turned(90).up(0.58);
    const Mesh signArm = beam({0, 0, 0}, {-0.5, 0, 0}, 0.02, kIron);
    Mesh mesh = well.at(2.4, 0, 0.2) + marketStall(0xd84848, 0xf0a030).turned(-90).at(3.9, 0, -0.4) +
                marketStall(0x3878c8, 0x88c840).turned(180).at(2.7, 0, 2.2) +
                marketStall(0x40a060, 0xe04840).at(2.4, 0, -1.9) +
                signArm.atEach({{1.8, 0.78, 5.5}, {1.8, 0.78, 2.85}}) +
                barrel().atEach({{1.72, 0, 4.1}, {3.3, 0, -2.2}, {-2.6, 0, 3.5}}) +
                crate().strewn({{3.5, 0, 2.3}, {-2.55, 0, -1.7}, {1.65, 0, -4.2}}) +
                lampPost(0.72, kLamplight, 2.2)
                    .atEach({{0.1, 0, 7.45},
                             {0.1, 0, 3.3},
                             {0.1, 0, -1.2},
                             {0.1, 0, -5.4},
                             {-1.3, 0, 5.8},
                             {-1.3, 0, 2.2},
                             {-1.3, 0, -2.6},
                             {3.6, 0, 1.4},
                             {3.7, 0, -3.9},
                             {-5, 0, 1.6},
                             {-4.3, 0, 6.7},
                             {4.6, 0, 5.6},
                             {-5.2, 0, -1.8},
                             {-8.4, 0, 8.65}});
    for (const float z : {5.6f, 3.1f}) mesh += bunting({-2.7, 1.1, z}, {1.8, 1.1, z}, 26);
    return mesh + bunting({-2.7, 1.1, -2.6}, {2, 1.1, -2.7}, 26);
}

Mesh farm() {
    // The cap starts at 1.4, a little below the top of the body at 1.45, so no gap shows between
    // them. The door leans 8 degrees to lie along the taper, which is 0.2 over that height. The
    // axle points along +z until the mill is turned.
    const Mesh mill = lathe({{0.62, 0}, {0.42, 1.45}}, plaster(0xf0e4d0), 8) +
                      lathe({{0, 1.4}, {0.54, 1.4}, {0.32, 1.75}, {0, 1.95}}, thatch(), 8) +
                      door(0.26, 0.42).pitched(-8).at(0, 0, 0.6) +
                      glowingWindow(0.14, 0.2, 0xffd98a, 1.8).at(0, 0.68, 0.5) +
                      rod({0, 1.35, 0.3}, {0, 1.35, 0.7}, 0.04, wood());
    const Mesh rick = lathe({{0.28, 0}, {0.3, 0.22}, {0, 0.52}}, thatch(), 7);
    return mill.turned(90).at(-6.9, 0, 7.2) +
           cottage(1.3, 1.1, 0.9, planks(0xb05840), thatch()).turned(180).at(-7.2, 0, 10.8) +
           rick.strewn({{-8.7, 0, 8.2}, {-8.8, 0, 10.2}, {-5.6, 0, 10.4}}) + campfire().at(-4.2, 0, 9) +
           fence(line({-7.6, 0, 5.2}, {-4.4, 0, 5.2}, 7));
}

// Where the archers stand: the deck is at 0.7.
Mesh lookout() {
    return box(0.44, 0.04, 0.44, planks().tiled(0.4)).up(0.66) +
           tube({{0.24, 0, 0.24}, {0.18, 0.68, 0.18}}, 0.02, wood(), 4).ring(4) +
           lantern(0.1, 0xff9868, 1.3).at(0.17, 0.7, 0.17);
}

Mesh greenery() {
    const Paint blossom = leaves(0xc86898, 0xf8c0d8);
    return tree(1.5, blossom).strewn({{1.3, 0, 9.2}, {-2.9, 0, 8.4}, {0.95, 0, -2.6}, {5.4, 0, 2.4}}) +
           tree(1.8).strewn(
               {{-5, 0, 3.4}, {-7.2, 0, 3.2}, {-7.6, 0, -1.2}, {4, 0, 7.2}, {6.2, 0, -2.9}, {-4.6, 0, -0.6}}) +
           pine(2.2).strewn({{-8.2, 0, 2.2},
                             {-6.5, 0, -4.4},
                             {6.9, 0, -0.8},
                             {5.8, 0, 5.4},
                             {4.4, 0, 8.4},
                             {-4, 0, 10.3},
                             {-8.8, 0, 6.6},
                             {6.5, 0, 3}}) +
           bush(0.2).strewn(
               {{1.2, 0, 7.9}, {-2.3, 0, 7.9}, {3.2, 0, -4.2}, {-4.1, 0, 1.9}, {4.7, 0, 0}, {-3, 0, -6.6}});
}

Mesh landmarks() {
    // Each named arch stands just past the end of a lane in ground(): WOODS at x = -7.6 where its
    // lane stops at -7.4, TOWER at 6.4 where its lane stops at 6.2. Move the two together.
    return portalArch("HOME", 0xd0d0e0).turned(-110).at(2.9, 0, 8.4) +
           portalArch("WOODS", 0xe05040).turned(90).at(-7.6, 0, 0.8) +
           portalArch("TOWER", 0x5070f0).turned(-90).at(6.4, 0, 0.8) + portalArch("TOWN", 0x50a8f0).at(-4.8, 0, -5.7) +
           tower(0.36, 1.6, masonry(), kOpen).at(4.6, 0, 4.7) + lamp(kLamplight, 1.4).at(4.6, 2, 4.7) +
           lookout().atEach({{-5.9, 0, 2.4}, {-6, 0, -2.6}, {-5.2, 0, 6}, {5.7, 0, -4}, {3.6, 0, 6.2}}) +
           arch(0.2, 0.46, 0.05, 0.06, kGold).turned(90).at(-8.6, 0, 9.2);
}

// Its hinge is on the y axis, and the lock at its free edge, 0.15 above the origin.
Mesh doorLeaf() {
    const float width = kDoorWidth / 2;
    const Outline wing{{0, 0},    {0.14, 0.2},  {0.4, 0.28},  {0.34, 0.12},
                       {0.38, 0}, {0.26, 0.02}, {0.22, -0.1}, {0.12, -0.04}};
    const Outline halfPlate{{0, -0.13}, {0.09, -0.09}, {0.13, 0}, {0.09, 0.09}, {0, 0.13}};
    // The layers differ in depth so that each stands proud of the last on both faces: boards 0.05,
    // bands 0.06, wing 0.066, plate 0.07, and the keyhole 0.25 scaled by 0.3, which is 0.075. The
    // final at() swaps the edges, putting the lock at -width and the far edge on the y axis.
    return (box(width, kDoorHeight, 0.05, scales(0xb04030).tiled(0.3)).at(width / 2, 0, 0).divided(0.3) +
            box(width, 0.05, 0.06, kIron).row(2, {0, 0.88, 0}).at(width / 2, 0.08, 0) +
            cutout(wing, 0.066, kGold).at(0.02, 0.64, 0) + cutout(halfPlate, 0.07, kIron).up(0.45) +
            cutout(halfPlate, 0.25, kInk).scaled(0.3).up(0.45))
        .at(-width, -0.3, 0);
}

Mesh sails() {
    // ring() copies about the upright axis, so the blade is laid flat first, copied, and the whole
    // wheel stood up again.
    return (box(0.03, 0.85, 0.03, wood()) +
            box(0.2, 0.62, 0.01, checks(0xf8f0e0, 0xe0c8a0).tiled(0.2)).at(0.11, 0.22, 0))
        .pitched(90)
        .ring(4)
        .pitched(-90);
}

void waters(Disc& disc) {
    const Paint stream = water(0x204888, 0x70a8d8).tiled(1).glowing();
    // Across, the ribbons are centred on x = 0, but along z they use the village's own numbers.
    // Both run from the pool towards the wall, and 2.8 is the pool's width from -2 to 0.8.
    disc.scenery("models/medieval/canal.dff", ribbon(line({0, 0, kPoolStart}, {0, 0, kWall}, 30), 1, stream) +
                                                  ribbon(line({0, 0, 10.6}, {0, 0, kPoolStart}, 6), 2.8, stream));
    const Path drop = curve({{0, 3.1, 0.5}, {0, 2.9, 0}, {0, 1.8, -0.18}, {0, 0, -0.28}}, 8);
    const Image streaks(64, 64, [](float u, float v) {
        return gradient({0x3868b0, 0x70a8e0, 0xe8f8ff}, noise(u * 20, v * 2, 0, 20, 2));
    });
    disc.scenery("models/medieval/waterfall.dff",
                 ribbon(drop, 0.9, picture("waterfall", streaks).tiled(0.9).glowing()).twoSided());
}

void gems(Disc& disc) {
    // The places are taken by value because they are lowered in place. Without that the gems would
    // hang 2.2 above the streets.
    const auto scatter = [&](const std::string& type, Path places) {
        for (Vec& place : places) place.y += kGround;
        disc.scatter("scriptC/level01/place.tom", type, places);
    };
    scatter("grngem", line({0.9, 0.25, 6.4}, {0.9, 0.25, 5.6}, 3));
    // These float at 0.08, low enough to pass under the bridges, whose arch is 0.29 high in the
    // middle.
    scatter("grngem", line({kCanal, 0.08, 7}, {kCanal, 0.08, -3.5}, 15));
    scatter("grngem", circle({2.4, 0.3, 0.2}, 0.75, 10));
    scatter("grngem", line({-2.4, 0.3, 0.8}, {-6.4, 0.3, 0.8}, 8));
    scatter("grngem", curve({{-2, 0.3, 6.9}, {-4.6, 0.3, 7.3}, {-5.9, 0.3, 7.3}}, 8));
    scatter("blugem", circle({4.6, 0.3, 4.7}, 0.7, 12, 1.5, 1.5));
    scatter("blugem", curve({{3.9, 0.3, -2.2}, {4.6, 0.4, -4}, {kDoorMiddle, 0.4, -5.2}}, 6));
    scatter("blugem", curve({{kCanal, 0.2, 7.8}, {-1.3, 0.5, 8.8}, {-1.3, 0.8, 9.4}}, 5));
    scatter("blugem", line({-1.9, 0.3, -0.4}, {-1.9, 0.3, -5.6}, 7));
    // From here on most of the gems lie on top of things: the town wall is 1.7 high, the mill's
    // cap ends at 1.95 under the ring, and the next three rows run over houses in kPlots. Their
    // numbers have to follow if a building moves.
    scatter("redgem", line({-5.2, 2, -7.3}, {0.6, 2, -7.3}, 8));
    scatter("redgem", circle({-6.9, 2.15, 7.2}, 0.6, 6));
    scatter("redgem", line({2.35, 2, 6.2}, {2.35, 2, 3.4}, 3));
    scatter("redgem", line({-3.25, 2, -1}, {-3.25, 2, -3.8}, 3));
    scatter("yellgem", line({-3.25, 2, 5.7}, {-3.25, 2, 2.7}, 3));
    scatter("yellgem", {{-5.6, 0.25, -3.4}, {5.6, 0.25, 6.6}, {-7.2, 1.35, 10.7}, {kCanal, 2.3, 8.8}, {2.4, 1, 0.2}});
}

}  // namespace

RECIPE(level01) {
    const Mesh world =
        (ground() + canal() + falls() + edge() + townWall() + houses() + streets() + farm() + greenery() + landmarks())
            .withoutUndersides();
    disc.world("models/medieval/level01.bsp", world.up(kGround), kNight);
    disc.scenery("models/medieval/dragondoor.dff", doorLeaf(), unshadowed({0xe0c0a0, 0xb09078, 0x202020, kAxisY}));
    disc.scenery("models/medieval/sails.dff", sails(), unshadowed(kDusk));
    // The origin is the point the sign hangs from: the hooks reach 0.07 down from it and the board
    // is set at -0.11. The names also go into the files, as signINN.dff and signBAKER.dff.
    for (const char* trade : {"INN", "BAKER"}) {
        const Mesh hooks = tube({{0.13, 0, 0}, {0.13, -0.07, 0}}, 0.005, kIron, 3).paired();
        disc.scenery("models/medieval/sign" + std::string(trade) + ".dff",
                     hooks + signboard(trade, 0x50a070, 0.36).up(-0.11));
    }
    waters(disc);
    gems(disc);
}

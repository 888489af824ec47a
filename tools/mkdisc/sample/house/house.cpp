// Dorrel's house: one tall hall with the four doors at its far end, and a walled garden before the porch.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// The hall runs from z = -5 at the four doors to z = 1 at the porch, so +z is towards the garden.
// kWall sets the depth of the front wall: hall() makes the porch passage that deep and outside()
// puts the facade at kFront + kWall, so the two move together.
constexpr float kHalfWidth = 2.4, kFront = 1, kBack = -5, kCeiling = 1.9, kWall = 0.15;
constexpr float kDoorWidth = 0.6, kDoorHeight = 0.84;
constexpr float kPondRadius = 0.65;

// One row makes an alcove, a door surround and a leaf. door is also the stem of the leaf's file
// name, x is the middle of the opening, and emblem is drawn within about one unit of its centre,
// to be shrunk by doorLeaf().
struct Crossing {
    const char* door;
    float x;
    Colour colour;
    Outline emblem;
};

const std::vector<Crossing>& crossings() {
    static const std::vector<Crossing> all{
        {"medievaldoor", -1.65, 0xd85848, {{0, -1}, {0.7, -0.3}, {0.8, 0.8}, {-0.8, 0.8}, {-0.7, -0.3}}},
        {"carnivaldoor", -0.55, 0x40b8b8, star(5, 1, 0.45)},
        {"factorydoor", 0.55, 0xd060b0, star(9, 1, 0.72)},
        {"spiritdoor",
         1.65,
         0x8870e8,
         {{0.5, 0.9},
          {-0.3, 0.9},
          {-0.85, 0.35},
          {-0.85, -0.35},
          {-0.3, -0.9},
          {0.5, -0.9},
          {-0.05, -0.5},
          {-0.25, 0},
          {-0.05, 0.5}}},
    };
    return all;
}

Paint oak() { return wood(0x6c4628); }

Mesh hall() {
    const Paint floor = planks(0xb88450), masonry = stone(0xa89884);
    // The rooms meet on shared planes: the way behind the bookcase starts at kHalfWidth and ends
    // at x = 2.7, where the nook begins, so moving one box means moving its neighbour. The hall
    // itself is two boxes stacked at 0.4, which lets its walls be planks below and plaster above.
    std::vector<Room> all{
        {{-kHalfWidth, 0, kBack}, {kHalfWidth, 0.4, kFront}, floor, planks(0x845430).tiled(0.8)},
        {{-kHalfWidth, 0.4, kBack}, {kHalfWidth, kCeiling, kFront}, kOpen, plaster(0xf8c8a0), planks(0x7c5434)},
        {{-0.4, 0, kFront}, {0.4, 0.9, kFront + kWall}, masonry, oak(), oak()},
        {{-0.4, 0, kFront + kWall}, {0.4, 0.9, kFront + 0.5f}},
        {{-2.75, 0, -2.35},
         {-kHalfWidth, 0.55, -1.65},
         cobbles(),
         brick(0x684038, 0x383030),
         brick(0x684038, 0x383030)},
        // The way behind the bookcase, and the nook at its end.
        {{kHalfWidth, 0, -2.18}, {2.7, 0.6, -1.82}, masonry, oak(), oak()},
        {{2.7, 0, -2.6}, {3.8, 0.8, -1.4}, floor, diamonds(0x305868, 0x70a8a0), planks(0x7c5434)},
    };
    for (const Crossing& way : crossings()) {
        const Paint lining = starry(way.colour.shaded(0.35));
        // Each alcove goes 1.3 behind the back wall and is exactly as wide as the leaf: for x =
        // -1.65 it spans -1.95 to -1.35.
        all.push_back({{way.x - kDoorWidth / 2, 0, kBack - 1.3f},
                       {way.x + kDoorWidth / 2, kDoorHeight, kBack},
                       masonry,
                       lining,
                       lining});
    }
    const Mesh post = box(0.12, kCeiling, 0.12, oak()).at(kHalfWidth - 0.05f, 0, 0) +
                      beam({kHalfWidth, 1.3, 0}, {1.85, kCeiling, 0}, 0.08, oak());
    // The four frames stand at z = 0.1, -1.3, -2.7 and -4.1. furniture() relies on this: its
    // lanterns hang under the first and third beams, and its windows are midway between posts.
    return rooms(all) + (post.paired() + box(2 * kHalfWidth, 0.12, 0.12, oak()).up(kCeiling - 0.12f))
                            .row(4, {0, 0, -1.4})
                            .at(0, 0, 0.1);
}

Mesh doorways() {
    Mesh mesh;
    for (const Crossing& way : crossings()) {
        const Mesh jamb = box(0.09, kDoorHeight, 0.1, stone().tiled(0.4)).at(kDoorWidth / 2 + 0.045f, 0, 0);
        mesh += (jamb.paired() + box(0.88, 0.11, 0.14, stone().tiled(0.4)).up(kDoorHeight) +
                 lantern(0.2, blend(way.colour, 0xffffff, 0.35), 1.2).at(0, 1.02, 0.16) +
                 beam({0, 1.24, 0}, {0, 1.24, 0.18}, 0.02, kIron) +
                 box(0.5, 0.006, 0.6, cloth(way.colour.shaded(0.8))).at(0, 0, 0.45))
                    .at(way.x, 0, kBack);
    }
    return mesh;
}

// The hands turn about (0, 0.86, 0.1), and the pendulum hangs in the open from 0.2 below that.
Mesh clockCase() {
    const Paint walnut = wood(0x50301c);
    const Mesh tick = panel(0.008, 0.02, kInk).pitched(-90).up(0.003);  // only its face shows
    const Mesh dial = disk(0.1, glow(0xf8ecc8)) + torus(0.105, 0.008, kBrass, 16, 3) + tick.ring(12, 0.083);
    // The cut runs on to z = 1, far beyond the case's front at 0.09, so it opens the front and
    // leaves a back 0.13 thick. The dial goes at 0.092, just proud of the hood's face at 0.09, or
    // the two would lie in one plane.
    return carved({-0.11, 0.16, -0.1}, {0.11, 0.72, 0.09}, walnut, {{{-0.085, 0.2, 0.03}, {0.085, 0.68, 1}}}) +
           box(0.28, 0.16, 0.2, walnut) + box(0.28, 0.28, 0.18, walnut).up(0.72) +
           roof(0.32, 0.1, 0.22, walnut, walnut).up(1) + dial.pitched(90).at(0, 0.86, 0.092);
}

Mesh furniture() {
    const Mesh hanging = lantern(0.22, kLamplight, 2.6).up(1.25) + rod({0, 1.45, 0}, {0, kCeiling, 0}, 0.006, kIron, 3);
    // The chimney is built against x = 0 and moved to the left wall afterwards. Its opening, 0.7
    // wide and 0.55 high, has to match the cobbled recess in hall(), which spans z = -2.35 to
    // -1.65 about the same middle. The log at x = -0.15 lies inside that recess.
    const Mesh chimney =
        carved({0, 0, -0.55}, {0.14, kCeiling, 0.55}, brick(), {{{-1, -1, -0.35}, {1, 0.55, 0.35}}}) +
        box(0.3, 0.06, 1.25, oak()).at(0.1, 0.68, 0) + candle(0.1, 0).row(2, {0, 0, 0.8}).at(0.19, 0.74, -0.4) +
        rod({-0.15, 0.04, -0.18}, {-0.15, 0.04, 0.18}, 0.04, wood()) + lamp(0xff9040, 1.9).at(0.2, 0.2, 0);
    const Mesh window = glowingWindow(0.45, 0.65, 0x6080c0).turned(-90).at(kHalfWidth, 0.7, 0);
    const Mesh stool = cylinder(0.08, 0.03, planks()).up(0.15) + cylinder(0.025, 0.15, oak(), 5);
    return hanging.row(2, {0, 0, -2.8}).at(0, 0, 0.1) + chimney.at(-kHalfWidth, 0, -2) +
           window.at(0, 0, -0.6).paired() + window.at(0, 0, -3.4).paired() +
           box(1.5, 0.008, 3.4, diamonds()).at(0, 0, -1.8) + box(1.62, 0.004, 3.52, cloth(0xd0a050)).at(0, 0, -1.8) +
           (table(0.55, 0.32, 0.9) + candle().at(0.1, 0.32, 0.28) + stool.ring(2, 0.6)).at(1.45, 0, -0.6) +
           clockCase().turned(-90).at(kHalfWidth - 0.1f, 0, -4.5) + lantern(0.14, kLamplight, 1.4).at(3.25, 0.62, -2) +
           bookshelf(1, 1).turned(180).at(1.4, 0, kFront - 0.08f) +
           barrel(0.3).atEach({{-2.05, 0, 0.7}, {-1.75, 0, 0.75}}) + crate(0.26).turned(20).at(-2.1, 0, 0.38);
}

Mesh outside() {
    // depth covers the hall, the 1.3 of the alcoves and 0.2 more. The roof gets another 0.3 about
    // the same middle, so it ends 0.15 in front of the facade, where the upper window is put.
    const float half = kHalfWidth + kWall, front = kFront + kWall, depth = front - kBack + 1.5f;
    const Mesh lit = glowingWindow(0.5, 0.6, 0xffd98a, 1.4);
    // The doorway is cut 0.01 larger than the porch passage at the sides and above, so that its
    // faces do not coincide with the passage's masonry.
    return carved({-half, 0, kFront + 0.01f}, {half, kCeiling, front}, plaster(), {{{-0.41, -1, 0}, {0.41, 0.91, 2}}}) +
           roof(2 * half + 0.6f, 1.5, depth + 0.3f, shingles(0x5868a0), planks(0x845430))
               .at(0, kCeiling + 0.01f, front - depth / 2) +
           box(0.14, kCeiling, 0.08, oak()).atEach({{0.5, 0, front}, {2.3, 0, front}}).paired() +
           lit.at(1.4, 0.6, front).paired() + lit.at(0, 2.2, front + 0.15f) +
           roof(1.5, 0.4, 0.7, shingles(0x5868a0), oak()).at(0, 1, front + 0.3f) +
           column(0.04, 1, oak()).at(0.6, 0, front + 0.55f).paired() + lantern(0.16).at(0, 0.83, front + 0.5f);
}

Mesh swingFrame() {
    const Mesh legs = beam({0.4, 0, 0.3}, {0.35, 1, 0}, 0.04, oak()) + beam({0.4, 0, -0.3}, {0.35, 1, 0}, 0.04, oak());
    return legs.paired() + beam({-0.42, 1, 0}, {0.42, 1, 0}, 0.05, oak());
}

Mesh pondBed() {
    const Mesh stone = boulder(0.11).where([](Vec p) { return p.y > -0.01f; });  // not what is under the ground
    return disk(kPondRadius, cobbles(0x406078)).up(0.006) + stone.ring(18, kPondRadius) + lamp(0x80b0ff, 1.3).up(0.4);
}

Mesh garden() {
    const float front = kFront + kWall;
    // The outline goes all the way round, so its first edge runs along the house front between the
    // outer walls at 2.55. where() takes that edge off again, or the hedge would cover the porch.
    const Mesh hedges =
        cliffs(
            {{-2.55, front}, {2.55, front}, {3.8, 2.5}, {3.6, 5.5}, {1.5, 6.6}, {-1.5, 6.6}, {-3.6, 5.5}, {-3.8, 2.5}},
            -0.1, 3.1, leaves(0x285840, 0x487850), 0.9)
            .where([&](Vec p) { return p.z > front + 0.01f; });
    return terrain(
               {-4.4, front}, {4.4, 7.2}, 0.8, [](float, float) { return 0.0f; }, grass()) +
           hedges +
           ribbon(curve({{0, 0.008, front}, {0.1, 0.008, 3}, {-0.5, 0.008, 4.6}, {0, 0.008, 6.6}}, 9), 0.7, cobbles()) +
           lampPost().atEach({{0.65, 0, 3}, {-1.05, 0, 4.6}}) +
           tree(1.9).strewn({{-2.8, 0, 2.7}, {2.9, 0, 3.2}, {-1.9, 0, 5.7}}) +
           bush(0.25).strewn({{1.2, 0, 1.5}, {1.9, 0, 1.5}, {-1.3, 0, 1.5}, {-2, 0, 1.55}}) +
           swingFrame().turned(70).at(-2.3, 0, 4.1) + pondBed().at(1.9, 0, 4.7) +
           mushroom().strewn({{1.2, 0, 3.3}, {1.4, 0, 3.5}, {-1.6, 0, 2.6}});
}

Mesh doorLeaf(const Crossing& way) {
    const Paint boards = planks(blend(way.colour, 0x8c6038, 0.45));
    // The parts are placed about the leaf's middle, then moved half a width to bring the hinge
    // edge onto the y axis. The emblem's depth shrinks with its outline: 0.55 times 0.11 is about
    // 0.06, still more than the 0.04 boards and the 0.05 bands, so it shows on both sides.
    return (box(kDoorWidth, kDoorHeight, 0.04, boards) +
            box(kDoorWidth, 0.04, 0.05, kIron).row(2, {0, 0.6, 0}).up(0.1) +
            cutout(way.emblem, 0.55, glow(kGold)).scaled(0.11).up(0.5) + sphere(0.025, kBrass, 6).at(0.23, 0.36, 0.035))
        .at(kDoorWidth / 2, 0, 0);
}

}  // namespace

RECIPE(level16) {
    // The level adds a pale green light of its own, so the baked one is dim and red.
    const Lighting night{0x543438, 0x4c2820, 0x382418, {0.4, 0.7, 0.6}, 0, 1800};
    disc.world("models/house/house.bsp", hall() + doorways() + furniture() + outside() + garden(), night);
    for (const Crossing& way : crossings())
        disc.scenery("models/house/" + std::string(way.door) + ".dff", doorLeaf(way));

    // Its ripples are its vertices, so they have to be finer than the hero.
    const Mesh sheet = terrain(
        {-kPondRadius, -kPondRadius}, {kPondRadius, kPondRadius}, 0.055, [](float, float) { return 0.0f; }, water());
    // The sheet is made square, so its corners, 0.92 from the middle, have to be trimmed to the
    // round of the pond.
    disc.scenery("models/house/pond.dff", sheet.where([](Vec p) { return std::hypot(p.x, p.z) < kPondRadius; }));

    const std::string script = "scriptC/level16/place.tom";
    disc.scatter(script, "grngem", line({0, 0.45, 1.8}, {-0.4, 0.45, 4.6}, 5));
    disc.scatter(script, "grngem", line({-1.7, 1.5, -0.6}, {-1.7, 1.5, -3.4}, 3));
    // This ring is centred on the pond, so it has to follow if garden() moves pondBed().
    disc.scatter(script, "blugem", circle({1.9, 0.3, 4.7}, 0.35, 3));
    disc.scatter(script, "yellgem", {{3.5, 0.2, -2.4}, {3.5, 0.2, -1.6}});
}

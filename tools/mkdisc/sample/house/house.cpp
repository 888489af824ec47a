// Dorrel's house: one tall hall with the four doors at its far end, and a walled garden before the porch.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr float kHalfWidth = 2.4, kFront = 1, kBack = -5, kCeiling = 1.9, kWall = 0.15;
constexpr float kDoorWidth = 0.6, kDoorHeight = 0.84;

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
    };
    for (const Crossing& way : crossings()) {
        const Paint lining = starry(way.colour.shaded(0.35));
        all.push_back({{way.x - kDoorWidth / 2, 0, kBack - 1.3f},
                       {way.x + kDoorWidth / 2, kDoorHeight, kBack},
                       masonry,
                       lining,
                       lining});
    }
    const Mesh post = box(0.12, kCeiling, 0.12, oak()).at(kHalfWidth - 0.05f, 0, 0) +
                      beam({kHalfWidth, 1.3, 0}, {1.85, kCeiling, 0}, 0.08, oak());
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

Mesh furniture() {
    const Mesh hanging = lantern(0.22, kLamplight, 2.6).up(1.25) + rod({0, 1.45, 0}, {0, kCeiling, 0}, 0.006, kIron, 3);
    const Mesh chimney =
        carved({0, 0, -0.55}, {0.14, kCeiling, 0.55}, brick(), {{{-1, -1, -0.35}, {1, 0.55, 0.35}}}) +
        box(0.3, 0.06, 1.25, oak()).at(0.1, 0.68, 0) + candle(0.1, 0).row(2, {0, 0, 0.8}).at(0.19, 0.74, -0.4) +
        rod({-0.15, 0.04, -0.18}, {-0.15, 0.04, 0.18}, 0.04, wood()) + lamp(0xff9040, 1.9).at(0.2, 0.2, 0);
    const Mesh window = glowingWindow(0.45, 0.65, 0x6080c0).turned(-90).at(kHalfWidth, 0.7, 0);
    const Mesh stool = cylinder(0.08, 0.03, planks()).up(0.15) + cylinder(0.025, 0.15, oak(), 5);
    return hanging.row(2, {0, 0, -2.8}).at(0, 0, 0.1) + chimney.at(-kHalfWidth, 0, -2) +
           window.at(0, 0, -0.6).paired() + window.at(0, 0, -3.4).paired() +
           box(1.5, 0.008, 3.4, diamonds()).at(0, 0, -1.8) + box(1.62, 0.004, 3.52, cloth(0xd0a050)).at(0, 0, -1.8) +
           (table(0.55, 0.32, 0.9) + candle().at(0.1, 0.32, 0.28) + stool.ring(2, 0.6)).at(1.5, 0, -2) +
           bookshelf(1, 1.15).turned(-90).at(kHalfWidth - 0.08f, 0, -2) +
           bookshelf(1, 1).turned(180).at(1.4, 0, kFront - 0.08f) +
           barrel(0.3).atEach({{-2.05, 0, 0.7}, {-1.75, 0, 0.75}}) + crate(0.26).turned(20).at(-2.1, 0, 0.38);
}

Mesh outside() {
    const float half = kHalfWidth + kWall, front = kFront + kWall, depth = front - kBack + 1.5f;
    const Mesh lit = glowingWindow(0.5, 0.6, 0xffd98a, 1.4);
    return carved({-half, 0, kFront + 0.01f}, {half, kCeiling, front}, plaster(), {{{-0.41, -1, 0}, {0.41, 0.91, 2}}}) +
           roof(2 * half + 0.6f, 1.5, depth + 0.3f, shingles(0x5868a0), planks(0x845430))
               .at(0, kCeiling + 0.01f, front - depth / 2) +
           box(0.14, kCeiling, 0.08, oak()).atEach({{0.5, 0, front}, {2.3, 0, front}}).paired() +
           lit.at(1.4, 0.6, front).paired() + lit.at(0, 2.2, front + 0.15f) +
           roof(1.5, 0.4, 0.7, shingles(0x5868a0), oak()).at(0, 1, front + 0.3f) +
           column(0.04, 1, oak()).at(0.6, 0, front + 0.55f).paired() + lantern(0.16).at(0, 0.83, front + 0.5f);
}

Mesh garden() {
    const float front = kFront + kWall;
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
           tree(1.9).strewn({{-2.6, 0, 3}, {2.8, 0, 3.4}, {-2.2, 0, 5.4}}) +
           bush(0.25).strewn({{1.2, 0, 1.5}, {1.9, 0, 1.5}, {-1.3, 0, 1.5}, {-2, 0, 1.55}}) +
           mushroom().strewn({{1.2, 0, 3.6}, {1.4, 0, 3.8}, {-1.6, 0, 2.6}});
}

Mesh doorLeaf(const Crossing& way) {
    const Paint boards = planks(blend(way.colour, 0x8c6038, 0.45));
    return (box(kDoorWidth, kDoorHeight, 0.04, boards) +
            box(kDoorWidth, 0.04, 0.05, kIron).row(2, {0, 0.6, 0}).up(0.1) +
            cutout(way.emblem, 0.55, glow(kGold)).scaled(0.11).up(0.5) + sphere(0.025, kBrass, 6).at(0.23, 0.36, 0.035))
        .at(kDoorWidth / 2, 0, 0)
        .divided(0.25);
}

}  // namespace

RECIPE(level16) {
    // The level adds a pale green light of its own, so the baked one is dim and red.
    const Lighting night{0x543438, 0x4c2820, 0x382418, {0.4, 0.7, 0.6}};
    disc.world("models/house/house.bsp", hall() + doorways() + furniture() + outside() + garden(), night);
    for (const Crossing& way : crossings())
        disc.scenery("models/house/" + std::string(way.door) + ".dff", doorLeaf(way));
}

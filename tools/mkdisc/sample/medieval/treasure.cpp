// What the medieval quests are about, with their icons for the display; and the treasure chests of every world.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr int kPolish = 0xe0ecff;

// The game hinges the lid 0.039 behind the chest's middle and 0.03 above it, and hangs the lock as far in front.
constexpr float kChestWidth = 0.125, kChestDepth = 0.078, kChestHeight = 0.06;

struct ChestStyle {
    std::string box, lid, lock;
    Colour boards, bands;
};

void chest(Disc& disc, const ChestStyle& style) {
    const Paint boards = planks(style.boards).tiled(0.12);
    const float strapX = kChestWidth * 0.36f;
    // The bands stand out 0.002 at front and back and 0.0005 above the rim, so that they do not
    // share a plane with the boards. The box is solid: the glowing sheet lies just above its top
    // and passes for the inside of an open chest.
    const Mesh body = box(kChestWidth, kChestHeight, kChestDepth, boards) +
                      box(0.012, kChestHeight, kChestDepth + 0.004f, style.bands).at(strapX, 0.0005, 0).paired() +
                      box(kChestWidth - 0.016f, 0.001, kChestDepth - 0.016f, glow(0xffd860)).up(kChestHeight + 0.001f);
    // The outline is a half round of radius about 1, stretched to half the chest's depth plus
    // grow, and to the width. Turning lays its length along x, and the last shift brings its back
    // edge to z = 0, where it is hinged. A grow of 0.002 makes the bands stand proud of the lid.
    const auto vault = [](float width, float grow, const Paint& paint) {
        return cutout({{-1, 0}, {1, 0}, {0.85, 0.5}, {0.4, 0.85}, {-0.4, 0.85}, {-0.85, 0.5}}, 1, paint)
            .scaled(kChestDepth / 2 + grow, kChestDepth / 2 + grow, width)
            .turned(90)
            .at(0, 0, kChestDepth / 2);
    };
    const Mesh lock = torus(0.009, 0.003, kSteel, 8).pitched(90).up(0.002) + box(0.026, 0.022, 0.01, kGold).up(-0.022) +
                      box(0.005, 0.011, 0.012, kInk).up(-0.017);
    // Puts the origin at the body's middle, so its rim is at 0.03, the height of the hinge.
    disc.model("models/common/" + style.box + ".dff", body.up(-kChestHeight / 2));
    disc.model("models/common/" + style.lid + ".dff",
               vault(kChestWidth, 0, boards.tiled(2.5)) + vault(0.012, 0.002, style.bands).at(strapX, 0, 0).paired());
    disc.model("models/common/" + style.lock + ".dff", lock.at(0, 0, 0.006));
}

// Modelled at about unit size and shrunk once at the end, so the parts keep their places on each
// other if the size changes.
Mesh helm() {
    return (lathe({{0, -0.9}, {1, -0.9}, {1.02, 0.4}, {0.7, 0.9}, {0, 1.1}}, kPolish) +
            box(1.2, 0.3, 0.4, kInk).at(0, -0.05, 0.82) + box(0.16, 1.3, 0.2, glow(kGold)).at(0, -0.85, 0.98) +
            hat(Hat::Plume, glow(0x4890f0)))
        .scaled(0.045);
}

Mesh breastplate() {
    return (lathe({{0, -1}, {0.8, -1}, {0.65, -0.6}, {1, 0.2}, {0.9, 0.8}, {0, 1.1}}, kPolish).scaled(1, 1, 0.7) +
            dome(0.45, glow(kGold), 6).rolled(-35).at(0.9, 0.6, 0).paired() +
            cutout(star(4, 0.45, 0.17), 1.5, glow(0x4890f0)).up(0.2))
        .scaled(0.055);
}

Mesh boots() {
    return (taper(0.3, 0.42, 1.5, kPolish, 8) + dome(0.4, kPolish, 8).scaled(1, 1.2, 2).at(0, 0, 0.35) +
            taper(0.44, 0.5, 0.25, glow(kGold), 8).up(1.35))
        .at(0.55, 0, 0)
        .paired()
        .scaled(0.06);
}

Mesh coin() {
    // The star is 0.36 thick and the coin 0.25, both about the same middle, so it rises 0.055 from
    // each face.
    return (cylinder(1, 0.25, glow(0xe8a828), 12).centred().pitched(90) +
            cutout(star(5, 0.7, 0.3), 0.36, glow(0xfff0a0)))
        .scaled(0.045);
}

// The four lie along x, each a quarter turn from the last: put together before the dragon door, they make one key.
Mesh doorKey(int number, Colour jewel) {
    const Mesh shape = key(0.15, glow(blend(kGold, jewel, 0.25))) + crystal(0.013, 0.034, glow(jewel), 4).up(0.045);
    // Turned about its own length first, to 45, 135, 225 or 315 degrees, and only then laid along
    // x. Rolled first, the turn would swing the whole key round instead.
    return shape.turned(45 + 90.0f * float(number)).rolled(-90);
}

}  // namespace

RECIPE(chests) {
    chest(disc, {"chestc1", "lida1", "locka1", 0xc05040, kGold});
    chest(disc, {"cboxdk", "cliddk", "clockdk", 0x6c5068, kSteel});
    chest(disc, {"cboxlt", "clidlt", "clocklt", 0xd8a060, kBrass});
}

RECIPE(medievalTreasure) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        disc.model("models/medieval/" + name + ".dff", mesh.centred());
    };
    save("helm", helm());
    save("breastplate", breastplate());
    save("boots", boots());
    save("buckler", shield(glow(0x4890f0)).turned(-35).scaled(0.42));
    save("blade", sword(glow(kPolish)).turned(90).rolled(25).scaled(0.32));
    save("coin", coin());
    save("kingkey", key(0.11, glow(0xffd850)).turned(90));

    const Colour jewels[] = {0x4890f0, 0x58d060, 0xf068b0, 0xf04838};
    // These go past save, which would centre each key by itself. As each is turned differently,
    // each could shift by a different amount, and the four would no longer fit together.
    for (int n = 0; n < 4; ++n)
        disc.model("models/medieval/key" + std::to_string(n + 1) + ".dff", doorKey(n, jewels[n]));

    save("armouricon", helm().scaled(0.3));
    save("archericon",
         (hat(Hat::Cap, 0xe0a030, 0xc04830) + sphere(1, kSkin) + sphere(0.16, kInk, 5).at(0.35, 0.1, 0.9).paired())
             .scaled(0.013));
    save("coinicon", coin().scaled(0.3));
    save("keyicon", key(0.04, kGold).turned(90).at(0, 0.015, 0));
}

// The dragons' cave: a lake of lava, a ledge by the way in, and four shrines. Each shrine shows a dragon, and offers
// what will hurt it.

#include "mkdisc/sample/medieval/dragon.h"

using namespace kit;

namespace {

constexpr Lighting kLavaLight{0x585060, 0xb86c38, 0x403428, {0.3, 0.8, 0.5}, 0, 400};
constexpr float kLavaY = 0.5, kLedgeY = 1.7, kRoofY = 5.2, kCaveRadius = 7.3;

const Paint kBasalt = rock(0x8c7068);

Mesh cavern() {
    // The rim reaches 1 beyond the cave's radius. At radius 7.3 the vault is near y 5.1, below the
    // 5.5 given to the cliffs, so roof and walls cross and leave no gap.
    const Mesh vault = lathe(
        {{kCaveRadius + 1, kRoofY - 0.4f}, {5.5, kRoofY + 0.5f}, {3, kRoofY + 1}, {0, kRoofY + 1.2f}}, kBasalt, 14);
    const Mesh fang = cone(0.35, 1.6, kBasalt, 5).rough(0.05);
    return cliffs(star(9, kCaveRadius + 0.3f, kCaveRadius - 0.2f), -1, kRoofY + 0.3f, kBasalt, 1.3) +
           vault.inward().rough(0.15) + disk(kCaveRadius + 1, kBasalt, 12).up(-0.6) +
           fang.pitched(180).strewn(circle({0, kRoofY + 0.5f, 0}, 6.3, 11)) +
           fang.scaled(1.3).strewn({{-6.3, 0, -0.4}, {6.3, 0, 0.3}, {0.4, 0, -6.4}, {-0.8, 0, -6.2}}) +
           lamp(0xff8030, 3).atEach(circle({0, kLavaY + 0.3f, 0}, 6, 9));
}

Mesh stack(float radius, float top) {
    // The column ends at top - 0.12 and the slab starts at top - 0.16, so they overlap by 0.04 and
    // the slab's upper face lies exactly at top.
    return lathe({{1.25f * radius, -0.6}, {0.75f * radius, mix(kLavaY, top, 0.4)}, {radius, top - 0.12f}}, kBasalt, 8)
               .rough(0.04) +
           cylinder(radius + 0.06f, 0.16, cobbles(0xb09880), 8)
               .where([](Vec p) { return p.y > 0.001f; })
               .up(top - 0.16f);
}

Mesh ledge() {
    const Mesh gate = arch(0.8, 0.95, 0.18, 0.3, stone(0xc0a890)) + brazier().at(0.8, 0, -0.15).paired();
    return stack(1.5, kLedgeY).at(0, 0, 6.1) + gate.at(0, kLedgeY, 6.7);
}

// Faces +z.
Mesh shrine(const DragonColours& colours) {
    // The pedestal hides what is cut off here: scaled by 0.42 and raised 0.04, the cut at -0.1
    // falls at -0.002, level with the pedestal's top.
    const Mesh statue = dragonRig(colours, true).mesh().where([](Vec p) { return p.y > -0.1; });
    return stack(0.7, kLedgeY) +
           (statue.scaled(0.42).at(0, 0.04, -0.3) + crystals(0.25, colours.hide, 1.4).at(0.48, 0, -0.1).paired() +
            lamp(0xffffff, 1.4).at(0, 0.5, 0.4))
               .up(kLedgeY);
}

}  // namespace

RECIPE(level05) {
    const auto facingTheLake = [](const DragonColours& colours, float bearing) {
        // The order matters: turn to face the middle, move 5.9 out along +z, then swing round the
        // centre. A bearing of 0 would land on the ledge, so the bearings used below keep at least
        // 60 degrees from it.
        return shrine(colours).turned(180).at(0, 0, 5.9).turned(bearing);
    };
    disc.world("models/medieval/dragons.bsp",
               cavern() + ledge() + facingTheLake(kGreenDragon, 60) + facingTheLake(kWhiteDragon, 135) +
                   facingTheLake(kRedDragon, -135) + facingTheLake(kBlueDragon, -60),
               kLavaLight);
    // Pitching hangs the cone below its origin, and the lift leaves it from y -0.15 to 0.55.
    // Placed at 5.35, its base is at 5.9, about where the vault is at radius 4.4.
    disc.model("models/medieval/objects/level5/stalactite.dff",
               cone(0.13, 0.7, rock(0xd0b8a0), 6).rough(0.015).pitched(180).up(0.55));

    const std::string placement = "scriptC/level05/place.tom";
    disc.scatter(placement, "stalactite", circle({0, kRoofY + 0.15f, 0}, 4.4, 7));
    disc.scatter(placement, "grngem", circle({0, 3.1, 0}, 5.6, 14));
    disc.scatter(placement, "redgem", circle({0, 4.4, 0}, 1, 4));
}

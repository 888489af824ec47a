// The doors and obstacles of the spirit tests, their generators and the prison.

#include "mkdisc/sample/spirit/test_halls.h"

using namespace kit;

namespace {

constexpr float kLongestEdge = 0.5;  // of what the hero bumps into
constexpr Lighting kLit{0xa8a8c0, 0x888098, 0x585868};

// Centred on the origin.
Mesh slab(float width, float height, float depth, const Paint& paint) {
    // A box stands on its base, so it is lowered by half its height: one of 0.9 then reaches from
    // -0.45 to 0.45.
    return box(width, height, depth, paint).up(-height / 2).divided(kLongestEdge);
}

Mesh doorLeaf(Colour colour, const Outline& emblem) {
    // The emblem is scaled in depth too: 0.3 * 0.2 = 0.06 against the leaf's 0.05, so it stands
    // out by 0.005 on both faces.
    return slab(kGuardDoorSize, kGuardDoorSize, 0.05, metal(blend(0x686480, colour, 0.2)).tiled(0.35)) +
           cutout(emblem, 0.3, glow(colour)).scaled(0.2);
}

// Three ways to hang a leaf: from its middle at either side, or from a corner, to turn aside within its wall.
void guardDoors(Disc& disc, const std::string& test, Colour colour, const Outline& emblem) {
    const Mesh leaf = doorLeaf(colour, emblem);
    // Shifting the leaf by half its size puts its edge on the origin, about which the door turns.
    // The left leaf covers x 0 to 0.7, the right one -0.7 to 0, and a shutter is shifted in y as
    // well, so that its corner is there.
    const float half = kGuardDoorSize / 2;
    disc.scenery("models/spirit/" + test + "_left.dff", leaf.at(half, 0, 0), kLit);
    disc.scenery("models/spirit/" + test + "_right.dff", leaf.at(-half, 0, 0), kLit);
    if (test == "trench" || test == "arch")
        disc.scenery("models/spirit/" + test + "_shutter.dff", leaf.at(half, half, 0), kLit);
}

// A horseshoe round its origin, with a cup under each of its flames.
Mesh flameArch() {
    Path bow;
    for (int i = 0; i <= 6; ++i) {
        // Seven points from -25 to 205 degrees, which leaves the gap at the bottom. The two ends
        // mirror each other across x = 0, at about (0.299, -0.139) and (-0.299, -0.139), so
        // `paired` can set a crystal on both from `bow.front()` alone.
        const float degrees = -25 + 230 * float(i) / 6;
        bow.push_back({0.33f * cosine(degrees), 0.33f * sine(degrees), 0});
    }
    const Mesh cup = lathe({{0.012, 0}, {0.04, 0.04}, {0, 0.04}}, kIron, 3);
    return tube(bow, 0.016, kGold, 3) +
           (cup.at(0.25, 0.2, 0) + crystal(0.025, 0.09, glow(0x9888f0), 3).at(bow.front())).paired();
}

Mesh rotor(const Outline& blade, int blades, const Paint& paint, Colour hub) {
    Mesh mesh = sphere(0.09, glow(hub), 6);
    for (int i = 0; i < blades; ++i) mesh += cutout(blade, 0.02, paint).rolled(360.0f * float(i) / float(blades));
    return mesh;
}

Mesh fanButton() {
    // Built upright, then pitched to face +z. The white disc is narrower than the red one but 0.01
    // higher, and the dome rises from within it, so all three show as rings from the front; the
    // iron stalk runs 0.2 back into the wall.
    return (cylinder(0.15, 0.03, glow(0xff5048), 10) + cylinder(0.1, 0.04, glow(0xfff0e0), 10) +
            dome(0.06, glow(0xff5048), 8).up(0.03) + cylinder(0.03, 0.2, kIron, 4).up(-0.2))
        .pitched(90);
}

Mesh crackedWall() {
    const Path crack{{-0.3, 0.44, 0}, {-0.08, 0.2, 0},  {-0.16, 0.04, 0},
                     {0.1, -0.12, 0}, {0.02, -0.26, 0}, {0.24, -0.44, 0}};
    const Mesh seam = tube(crack, 0.014, glow(0xd080ff), 3) +
                      tube({crack[2], {0.14, 0.16, 0}, {0.42, 0.14, 0}}, 0.01, glow(0xd080ff), 3);
    // The seam is laid on the front face, at half the slab's depth of 0.1, and `ring(2)` repeats
    // it half a turn round for the back.
    return slab(0.9, 0.9, 0.1, brick(0xc09878, 0x584040).tiled(0.6)) + seam.at(0, 0, 0.05).ring(2);
}

Mesh grating() {
    const Mesh bars =
        tube({{0, -0.45, 0}, {0, 0, 0}, {0, 0.45, 0}}, 0.014, glow(0x90f8d8), 4).row(8, {0.11, 0, 0}).at(-0.385, 0, 0);
    return bars + box(0.9, 0.03, 0.04, kIron).row(3, {0, 0.3, 0}).up(-0.3);
}

// The game draws these additively and tints them.
Mesh shell(float radius, int sides) {
    // Static, so that the picture is made once and shared by the shells of the generator and the
    // prison. It is brightest where the clouds cross 0.5 and falls to 0.45 at a distance of 0.07
    // from that, which draws thin veins.
    static const Paint veins =
        picture("shell_veins", Image(128, 64, [](float u, float v) {
                    return Colour(0xffffff).times(0.45f + 0.55f * ramp(0.07, 0, std::abs(clouds(u, v, 6) - 0.5f)));
                }));
    return sphere(radius, veins.glowing(), sides);
}

}  // namespace

RECIPE(spiritTestFurniture) {
    guardDoors(disc, "trench", kTrenchColour,
               {{0, 1}, {-0.9, 0}, {-0.35, 0}, {-0.35, -0.9}, {0.35, -0.9}, {0.35, 0}, {0.9, 0}});
    guardDoors(disc, "arch", kArchColour,
               {{0, -0.9}, {0.6, -0.5}, {0.55, 0.1}, {0.1, 1}, {-0.15, 0.2}, {-0.45, 0.5}, {-0.6, -0.4}});
    guardDoors(disc, "fan", kFanColour, star(4, 1, 0.3));
    guardDoors(disc, "spectre", kSpectreColour,
               {{-0.7, -0.9}, {-0.35, -0.5}, {0, -0.9}, {0.35, -0.5}, {0.7, -0.9}, {0.6, 0.5}, {0, 1}, {-0.6, 0.5}});

    const auto scenery = [&](const std::string& name, const Mesh& mesh) {
        disc.scenery("models/spirit/" + name + ".dff", mesh, kLit);
    };
    scenery("flamearch", flameArch());
    scenery("fan", rotor({{0, 0}, {0.5, -0.18}, {0.57, 0}, {0.5, 0.18}}, 5, metal(0xb0c8e0), kFanColour));
    scenery("fanbutton", fanButton());
    scenery("razor", rotor({{0, -0.05}, {0.4, -0.1}, {0.66, 0.14}, {0.38, 0.04}, {0, 0.05}}, 2, 0xe8f0ff, 0xff3830)
                         .divided(kLongestEdge));
    // The stripes are centred at heights -0.39 and 0.39, so they end 0.01 short of the slab's
    // edges at 0.45, and their depth of 0.42 lifts them 0.01 off its front and back.
    scenery("crusher", slab(1.6, 0.9, 0.4, metal(0x887878)) +
                           slab(1.6, 0.1, 0.42, hazard().tiled(0.3)).up(-0.39).row(2, {0, 0.78, 0}));
    scenery("slider", slab(0.7, 0.8, 0.3, stone(0xc8a890)) + cutout(star(4, 0.2, 0.08), 0.31, glow(kTrenchColour)));
    scenery("crackedwall", crackedWall());
    scenery("grating", grating());
    for (int i = 1; i <= 4; ++i)
        scenery("wallpiece" + std::to_string(i),
                box(0.1f + 0.03f * float(i), 0.12, 0.09, brick(0xc09878, 0x584040)).centred().rough(0.02, i));

    disc.model("models/spirit/generator.dff", shell(0.28, 8).turned(22.5) + shell(0.24, 8).turned(112.5) +
                                                  shell(0.19, 6).turned(200) + crystal(0.12, 0.3, glow(0xffffff)));
    // An upright hoop of the shell's own radius. Turned by 0, 60 and 120 degrees, three hoops make
    // six bars, evenly spaced.
    const Mesh bar = torus(0.48, 0.01, glow(0xffffff), 10, 3).rolled(90);
    disc.model("models/spirit/prison.dff", shell(0.48, 12) + bar + bar.turned(60) + bar.turned(120));
}

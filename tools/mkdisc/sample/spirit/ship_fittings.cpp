// Everything on and around the ghost ship that moves, breaks or fires.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

const std::string kFolder = "models/spirit/ship/";

Paint timber() { return wood(0x58402c); }

// Along +z from its pivot. The swivel guns draw theirs mirrored, hence both sides.
Mesh gunBarrel(float radius, float behind, float ahead, const Paint& paint) {
    // The outline runs from the breech to the lip, then turns back to the axis at 0.7 of `ahead`,
    // which leaves a hollow bore: with `ahead` 0.27 its bottom lies at 0.189. The pitch afterwards
    // lays the lathe's upright axis along z.
    const Outline profile{{0, -behind},           {radius * 1.2f, -behind * 0.6f}, {radius * 0.85f, ahead * 0.85f},
                          {radius * 1.1f, ahead}, {radius * 0.6f, ahead},          {0, ahead * 0.7f}};
    return lathe(profile, paint, 8).pitched(90).twoSided();
}

Mesh gunCarriage() {
    return box(0.16, 0.07, 0.26, wood(0x8c3048)).up(0.03) +
           wheel(0.04, timber(), 4).turned(90).row(2, {0, 0, 0.17}).at(0.09, 0.04, -0.085).paired();
}

// The ship's wheel, facing +z, with a handle beyond each of its eight spokes.
Mesh helm() {
    constexpr float kRadius = 0.055f;
    const Paint oak = wood(0xa87444);
    // A spoke spans the whole diameter, so four of them, turned by 0, 45, 90 and 135 degrees, make
    // the eight.
    const Mesh spoke = tube({{0, 0, -kRadius}, {0, 0, kRadius}}, kRadius * 0.045f, oak, 3);
    Mesh spokes;
    for (int i = 0; i < 4; ++i) spokes += spoke.turned(45.0f * float(i));
    // Rim, spokes and hub are made lying flat and pitched upright together. The handles start at
    // the middle too and are 0.08 long, so 0.025 of them shows beyond the radius of 0.055. They
    // are spread by `ring` before their own pitch, while they still lie flat.
    return (torus(kRadius, kRadius * 0.07f, oak, 12, 3) + spokes +
            cylinder(kRadius * 0.16f, kRadius * 0.24f, kBrass, 6).centred())
               .pitched(90) +
           rod({0, 0, 0}, {0, 0, 0.08}, 0.004, kBrass, 3).ring(8).pitched(90);
}

Mesh skiff() {
    return dome(0.5, planks(0xc8b890)).pitched(180).scaled(0.45, 0.4, 1).twoSided() +
           box(0.42, 0.015, 0.08, timber()).row(2, {0, 0, 0.35}).at(0, -0.05, -0.18) +
           lampPost(0.35, 0x90ffc8).at(0, -0.1, 0.38);
}

// Its foot is far under the fog, so it has no floor.
Mesh peak() {
    // The floor is dropped while the base is still at height 0; after `rough` or `up` the test on
    // y would pick other faces. The cone's tip ends at 24 - 15 = 9, inside the cap, which reaches
    // from 5 to 9.6. At height 5 the cone's radius is 1.5, within the cap's 2.1.
    return cone(9, 24, rock(0xa89078), 9).where([](Vec p) { return p.y > 0.01f; }).divided(8).rough(0.8, 3).up(-15) +
           cone(2.1, 4.6, earth(0xfff4e0), 9).rough(0.25, 5).up(5);
}

}  // namespace

RECIPE(shipGuns) {
    disc.model(kFolder + "minimount.dff", taper(0.04, 0.015, 0.16, kIron, 6).up(-0.16) + sphere(0.035, kBrass, 8));
    disc.model(kFolder + "minibarrel.dff", gunBarrel(0.022, 0.07, 0.27, kBrass));
    disc.model(kFolder + "cannonmount.dff", taper(0.15, 0.09, 0.15, wood(0x8c3048), 8).up(-0.18));
    disc.model(kFolder + "cannonbarrel.dff", gunBarrel(0.05, 0.14, 0.27, kIron));
    disc.model(kFolder + "carriage.dff", gunCarriage());
    // Raised so that the barrel beds into its carriage: the breech, 1.2 * 0.05 = 0.06 in radius,
    // reaches down to 0.075, while the carriage's top is at 0.1.
    disc.model(kFolder + "sidebarrel.dff", gunBarrel(0.05, 0.12, 0.33, kIron).up(0.135));
    disc.scenery(kFolder + "porthole.dff", box(0.02, 0.32, 0.32, planks(0x8c3048)).up(-0.32));
}

RECIPE(shipFittings) {
    disc.model(kFolder + "keg.dff",
               (barrel(0.07, wood(0xe04830)) + torus(0.03, 0.004, glow(0xffd060), 8, 3).up(0.035)).centred());
    disc.model(kFolder + "crate.dff", crate(0.2).centred());
    disc.model(kFolder + "barrel.dff", barrel(0.24, wood(0xe04830)));
    disc.model(kFolder + "wheel.dff", helm());
    disc.model(kFolder + "skiff.dff", skiff());
    disc.model(kFolder + "hook.dff",
               chain({0, 0, 0}, {0, -0.48, 0}, 0.05, 3) + hook().scaled(0.7).pitched(180).up(-0.47));
    disc.model(kFolder + "weight.dff",
               (taper(0.045, 0.03, 0.06, kGold, 6) + torus(0.016, 0.005, kIron, 8, 4).pitched(90).up(0.07)).centred());

    // Kegs are dropped level with its origin, which is also what the fire has to hit.
    const Mesh cross = box(0.6, 0.003, 0.06, glow(0xe04830)).turned(45).paired();
    disc.scenery(kFolder + "holddoor.dff",
                 (box(0.62, 0.005, 0.62, planks(0x6c4628)).up(-0.005) + cross).up(-0.03).divided(0.25));
    disc.scenery(kFolder + "skylight.dff", box(0.44, 0.02, 0.44, planks(0x8c3048)).centred());
    disc.scenery(kFolder + "bulkhead.dff", box(2.6, 0.7, 0.03, thatch(0xc89858)).centred().divided(0.5));
    disc.scenery(kFolder + "floor.dff", box(0.72, 0.03, 0.72, planks(0xd0b070)).up(-0.03).divided(0.4));
    // The glowing disk lies 0.002 above the cylinder's top, since two faces at one height would
    // flicker through each other.
    disc.scenery(kFolder + "plate.dff", cylinder(0.14, 0.045, kGold) + disk(0.08, glow(0xfff0a0)).up(0.047));
    disc.scenery(kFolder + "slidedoor.dff", box(0.64, 0.58, 0.03, metal(0xb89858)).divided(0.35));
    disc.scenery(kFolder + "yard.dff", rod({-1.05, 0, 0}, {1.05, 0, 0}, 0.03, timber()));
    disc.scenery(
        kFolder + "rudder.dff",
        cutout({{0, 0.8}, {0, -0.8}, {0.6, -0.8}, {0.55, -0.2}, {0.2, 0.8}}, 0.06, planks(0x8c3048)).turned(90));
}

RECIPE(shipSky) {
    disc.scenery(kFolder + "peak.dff", peak(), unshadowed(kDusk));
    disc.model(kFolder + "sky.dff", sky("shipsky", 26, 0xe0b868, 0x386070, 0xf8e0b0));
    disc.model(kFolder + "moon.dff", sphere(2, rock(0xf8f4e8).tiled(9), 14).at(-9, 11, 18));

    // The storm that the ship is sailing into.
    Mesh arm;
    for (const float side : {-1.0f, 1.0f}) {
        Path spiral;
        for (int i = 0; i <= 20; ++i) {
            // Runs from 0 to 1, both included. The radius grows with it while the depth goes from
            // -0.3 to 0, so the arms form a shallow funnel; the angle covers 7 radians, a little
            // more than one turn.
            const float t = float(i) / 20;
            spiral.push_back({t * std::cos(t * 7 + side), t * std::sin(t * 7 + side), -0.3f * (1 - t)});
        }
        arm += horn(spiral, 0.06, 0.01, glow(side < 0 ? 0x7850c8 : 0x48c8a0), 3);
    }
    // `arm` holds both colours, their angles 2 radians apart, so the half turn makes four arms in
    // all.
    disc.model(kFolder + "storm.dff", arm + arm.rolled(180));
}

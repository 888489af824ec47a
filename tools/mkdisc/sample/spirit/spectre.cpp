// The spectre: an empty hood over a shroud that streams out behind it. Its origin is its heart.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr float kLength = 0.2;

Paint shroud() { return water(0x489ca4, 0xb8f8e0).tiled(0.8).glowing(); }

Mesh hood() {
    const Mesh cowl = sphere(0.25, shroud(), 6).turned(30) +
                      horn(curve({{0, 0.08, -0.04}, {0, 0.26, -0.22}, {0, 0.24, -0.5}}, 4), 0.19, 0, shroud());
    const Mesh eye = egg(0.05, 0.028, 0.02, glow(0xffe860), 4).rolled(22).at(0.075, 0.02, 0.265);
    // The dark egg reaches z 0.155 + 0.12 = 0.275, past the cowl's 0.25, and so shows as the
    // hood's empty opening. Where the eyes sit, its surface has curved back to about 0.261; their
    // centres at 0.265 keep them just in front of it.
    return cowl + egg(0.17, 0.19, 0.12, glow(0x101828), 6).at(0, -0.01, 0.155) + eye.paired() +
           torus(0.18, 0.03, glow(0xd8fff0), 8, 3).pitched(90).scaled(1, 1.1, 1).at(0, -0.01, 0.19);
}

Mesh claw(const Vec& wrist) {
    Mesh fingers;
    for (const float spread : {-0.08f, 0.0f, 0.08f})
        fingers += spike(wrist, wrist + Vec{spread, -0.07, 0.24}, 0.03, glow(kBone), 3);
    return fingers;
}

// At rest it is already reaching out, since the guardians of the spectre room never move a limb.
Rig spectreRig() {
    // Joints are given in the space of the whole figure, not relative to their parents, and the
    // meshes below are built around the same points. Moving a joint here therefore moves its mesh
    // as well.
    const Vec neck{0, 0.22, 0.08}, shoulder{0.18, 0.1, 0.04}, wrist{0.4, 0.04, 0.36};
    const Vec waist{0, -0.22, -0.2}, hem{0, -0.36, -0.6}, tip{0, -0.3, -1.1};
    const Mesh rags = spike({0.16, -0.15, -0.15}, {0.3, -0.42, -0.62}, 0.1, shroud(), 4).paired();
    Rig rig;
    rig.limb("chest", "root", {}, egg(0.25, 0.32, 0.23, shroud(), 6).pitched(35) + rags)
        .limb("head", "chest", neck, hood().at(neck + Vec{0, 0.16, 0.06}))
        .pair("arm", "chest", shoulder, horn({shoulder, wrist}, 0.08, 0.12, shroud(), 4))
        .pair("hand", "arm", wrist, claw(wrist))
        .pair("palm", "hand", wrist + Vec{0, -0.03, 0.12})
        .limb("skirt", "chest", waist, horn({waist * 0.4f, waist, hem}, 0.24, 0.12, shroud(), 6))
        .limb("tail", "skirt", hem, sphere(0.12, shroud(), 5).at(hem) + spike(hem, tip, 0.12, shroud()))
        .limb("tip", "tail", tip);
    return rig.pin("handL", 13).pin("palmL", 16).pin("handR", 31).pin("palmR", 38).pin("tip", 44).scale(kLength);
}

Motion streaming(float sway) {
    // The tail hangs from the skirt, so its swing comes on top of the skirt's: a sway of 10 gives
    // the tail 16 more of its own.
    return swing("skirt", {0, sway, 0}) + swing("tail", {0, 1.6f * sway, 0}, 1, 0.2) + swing("hand", {20, 0, 0}, 2);
}

}  // namespace

RECIPE(spectre) {
    const Rig rig = spectreRig();
    disc.model("models/spirit/baddies/spectre/spectre.dff", rig);
    disc.model("models/spirit/baddies/spectre/counter.dff", hood().scaled(0.045));
    // The clips are encoded against the same rig as the model and are saved beside it as idle.anm
    // and fly.anm.
    disc.clips("models/spirit/baddies/spectre", rig,
               {{"idle", streaming(10) + hold("skirt", {-30, 0, 0}) + bob("root", {0, 0.05, 0}), 2.4},
                {"fly", streaming(20) + hold("chest", {15, 0, 0}) + swing("arm", {12, 10, 0}), 1.2}});
}

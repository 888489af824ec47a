// The Guardian of Light, a winged keeper of lanterns. He hovers, and his origin is his heart.

#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

constexpr float kHeight = 0.5;

// The left one, from its root.
Mesh wing() {
    Mesh feathers;
    for (int i = 0; i < 6; ++i) {
        const float length = 0.34f - 0.035f * float(i);
        // Four sides have their corners on the diagonals, hence the wider radii.
        feathers += egg(0.092, length, 0.017, glow(blend(0xfff4c8, 0xf0a030, float(i) / 5)), 4)
                        .at(0, length, -0.004f * float(i))
                        .rolled(-38 - 19 * float(i));
    }
    return feathers;
}

Rig guardianRig() {
    const Paint gown = starry(0x88b8f0, 0xfff0a0).tiled(0.5).glowing();
    Rig rig = biped({.height = 1,
                     .girth = 1.1,
                     .skin = glow(0xe8b880),
                     .shirt = gown,
                     .robe = gown,
                     .eyes = 0x3878d8,
                     .hair = glow(0xa8b8e0),
                     .beard = glow(0xffffff),
                     .legless = true,
                     .sides = 8,
                     .limbSides = 4,
                     .coarse = true});  // he has his wings and his lantern
    rig.add("head", torus(0.13, 0.012, glow(0xfff0a0), 8, 3).up(1.08))
        .add("chest", lantern(0.16, 0xfff0a0, 0).at(0, 0.47, 0.17));
    rig.attach("wingL", wing()).attach("wingR", wing().mirrored());
    rig.pin("handR", 22).pin("handL", 35).move({0, -0.55, 0}).scale(kHeight);
    return rig;
}

Motion aloft(const Motion& motion, int beats) {
    return motion + swing("wing", {0, 28, 0}, beats) + bob("root", {0, 0.025, 0}, beats) + swing("tail", {0, 0, 10});
}

}  // namespace

RECIPE(guardianOfLight) {
    const Rig rig = guardianRig();

    // The villain's door is behind him and below: he turns round to break it.
    const Motion blast = turns("root", {{0.2, {0, 180, 0}}, {0.85, {0, 180, 0}}}) +
                         turns("arm", {{0.25, {-160, 0, 0}}, {0.4, {-60, 0, 10}}, {0.85, {-60, 0, 10}}});
    disc.model("models/spirit/npcs/guardian/guardian.dff", rig);
    disc.clips("models/spirit/npcs/guardian", rig,
               {{"idle01", aloft(idle(), 2), 2.8},
                {"idle02", aloft(sad(), 4), 3.6},
                {"talk01", aloft(chatter(9) + strike("armR", {-50, 0, -15}), 3), 3},
                {"talk02", aloft(chatter(9) + strike("arm", {-25, 0, 55}), 3), 3},
                {"talk03", aloft(chatter(9) + strike("armL", {-70, 30, 0}) + strike("head", {0, 20, 0}), 2), 3.3},
                {"talk04", aloft(chatter(9) + strike("arm", {0, 0, 130}), 3), 3.5},
                {"blast", aloft(blast, 3), 4}});
}

// Vorlak's castle, on a rock that floats over a vortex, with five turrets adrift round it.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// The world mesh is built with its ground at y = 0 and lifted by kGround at the end, so gem
// heights in the recipe include that 0.5. kFront is the z of the hall's front face, from which the
// gate, eye, battlements and carpet are placed.
constexpr float kGround = 0.5, kFront = 1.2;
// The width is that of one leaf: the opening runs from -0.5 to 0.5, so a pair of leaves fills it.
constexpr float kDoorWidth = 0.5, kDoorHeight = 1.2;
constexpr int kWitchfire = 0x88f070;
constexpr Lighting kStormlight{0x786898, 0x487868, 0x786058, {0.45, 0.6, 0.65}, 0.5f, 150};

Paint walls() { return stone(0xa098b8); }
Paint slates() { return shingles(0x683878); }
Paint crag() { return rock(0xb0a0c0); }

// A torn-out root of rock, with its flat top at y = 0.
Mesh floatingRock(float radius, float depth, int sides) {
    const Outline profile{{0, -depth},
                          {0.25f * radius, -0.7f * depth},
                          {0.7f * radius, -0.35f * depth},
                          {radius, -0.1f * depth},
                          {radius, 0}};
    return lathe(profile, crag(), sides)
               .warped([&](Vec p) {
                   // The rim at y = 0 keeps its radius, since the flat cap added below has the
                   // same radius and sides and must meet it without a gap. Only x and z are
                   // scaled, so each ring stays level.
                   const float swell =
                       p.y < -0.01f ? 0.7f + 0.6f * noise(3 * p.x / radius + 5, 3 * (p.z + p.y) / radius + 9) : 1;
                   return Vec{p.x * swell, p.y, p.z * swell};
               })
               .faceted() +
           lathe({{radius, 0}, {radius / 2, 0}, {0, 0}}, cobbles(0x9088a0), sides);
}

Mesh keep() {
    // The hole starts below the floor and ends beyond the front face, so no skin of wall is left
    // at either. It stops at z = -1, short of the back wall at -1.6, which makes the doorway a
    // recess and not a tunnel.
    const Mesh hall =
        carved({-1.4, 0, -1.6}, {1.4, 2.3, kFront}, walls(), {{{-kDoorWidth, -1, -1}, {kDoorWidth, kDoorHeight, 2}}});
    // Each post is 0.16 wide and centred 0.08 outside the opening, so its inner face is flush with
    // the edge at 0.5.
    const Mesh gate = box(0.16, kDoorHeight, 0.12, stone(0x585070)).at(kDoorWidth + 0.08f, 0, kFront).paired() +
                      box(1.5, 0.16, 0.16, stone(0x585070)).at(0, kDoorHeight, kFront) +
                      lamp(0xff9840, 1.6).at(0, 0.6, 0.2);
    const Outline eye{{-0.42, 0}, {-0.2, -0.15}, {0.2, -0.15}, {0.42, 0}, {0.2, 0.15}, {-0.2, 0.15}};
    // The pupil is cut thicker than the eye, 0.06 against 0.04, so that it stands out of the glow
    // and doesn't share its surface.
    const Mesh watcher =
        cutout(eye, 0.04, glow(kWitchfire, 1.8)) + cutout({{0, -0.14}, {0.06, 0}, {0, 0.14}, {-0.06, 0}}, 0.06, kInk);
    const Mesh battlements = rampart({-1.3, 2.3, kFront - 0.1f}, {1.3, 2.3, kFront - 0.1f}, 0.1, 0.2, walls());
    const Mesh windows = glowingWindow(0.25, 0.6, kWitchfire, 1.2).turned(90).at(1.4, 1.2, -0.2).paired() +
                         glowingWindow(0.3, 0.7, kWitchfire, 1.2).turned(180).at(0, 1.3, -1.6);
    return hall.divided(1.5) + gate + watcher.at(0, 1.8, kFront) + battlements + windows +
           tower(0.42, 2.9, walls(), slates()).at(1.5, 0, 1.1).paired() +
           tower(0.42, 3.5, walls(), slates()).at(1.5, 0, -1.5).paired() +
           tower(0.7, 2.6, walls(), slates()).at(0, 2.3, -0.4);
}

// All but the carpet is mirrored across x = 0. What stands here must stay on the rock of radius
// 3.6: the outer lamp posts, at (1.2, 3.1), are already about 3.3 from the middle.
Mesh forecourt() {
    return (lampPost(0.6, kWitchfire).atEach({{0.85, 0, 2}, {1.2, 0, 3.1}}) + deadTree(0.9).at(2.6, 0, 1.2) +
            crystals(0.45, 0xb070ff).at(2.6, 0, -1.2))
               .paired() +
           box(0.9, 0.008, 2.2, diamonds(0x582878)).at(0, 0, kFront + 1.1f);
}

// Tower and rock are both lowered by 0.5, which puts the origin near the middle of the 1.2 high
// walls and not at their foot.
Mesh turret() { return tower(0.36, 1.2, walls(), slates()).up(-0.5) + floatingRock(0.55, 0.8, 7).up(-0.5); }

// It is hinged at its origin, and closes towards +x.
Mesh doorLeaf() {
    // The iron bands are 0.08 deep on planks of 0.06, so they show on both faces. Moving the leaf
    // by half its width brings its edge to x = 0, where it has to turn.
    return (box(kDoorWidth, kDoorHeight, 0.06, planks(0x704858)) +
            box(kDoorWidth, 0.06, 0.08, kIron).up(0.15).row(3, {0, 0.42, 0}))
               .at(kDoorWidth / 2, 0, 0)
               .divided(0.7) +
           torus(0.05, 0.01, kBrass, 8, 3).pitched(90).at(0.4, 0.45, 0.045);
}

// A core in two crossed rings, so that it shows from every side.
Mesh seal(const Mesh& core, Colour colour, int sides = 10) {
    const Mesh ring = torus(0.125, 0.011, glow(colour), sides, 3).pitched(90);
    return core + ring + ring.turned(90);
}

// Paints five arms that wind round the middle of the picture, with the eye's colour at the centre
// and a fade to black at the rim.
Paint spiral(std::string_view name, Colour dark, Colour bright, Colour eye) {
    return picture(name,
                   Image(256, 256,
                         [=](float u, float v) {
                             const Vec2 p{2 * u - 1, 2 * v - 1};
                             // The angle's factor must be a whole number, or a seam would show
                             // where atan2 jumps from 180 to -180; five times 360 is five full
                             // waves. The square root winds the arms tighter near the middle: r
                             // from 0 to 0.25 adds 750 degrees, as much as from 0.25 to 1.
                             const float r = p.length(),
                                         twist = 5 * std::atan2(p.x, p.y) * 180 / kPi + 1500 * std::sqrt(r);
                             const float arms = 0.5f + 0.5f * sine(twist + 300 * clouds(u, v, 8));
                             return blend(blend(dark, bright, arms), eye, ramp(0.3, 0, r)).times(ramp(1, 0.55, r));
                         }))
        .glowing();
}

// A surface of revolution with the picture laid on from above.
Mesh whirl(const Outline& profile, const Paint& paint, int sides = 16) {
    // The profile has to begin with its widest ring, whose diameter is taken as the width of the
    // picture. With a first radius of 34, x = -34 gives u = 0 and x = 0 gives 0.5. Only the first
    // piece is remapped, so the lathe must carry a single paint.
    Mesh mesh = lathe(profile, paint, sides);
    const float across = 2 * profile.front().x;
    for (Vertex& vertex : mesh.pieces[0].vertices)
        vertex.uv = {0.5f + vertex.pos.x / across, 0.5f + vertex.pos.z / across};
    return mesh;
}

// It lies below the path of the debris, and is open at the bottom for a hero who is dragged down it.
Mesh vortex() {
    Outline profile;
    // The funnel steepens as it narrows: the height is -4.3 at radius 34, -12 at 5 and -28 at 1.8.
    // The radii run inwards, as whirl needs.
    for (const float radius : {34.0f, 24.0f, 16.0f, 11.0f, 7.5f, 5.0f, 3.2f, 1.8f})
        profile.push_back({radius, -3 - 45 / radius});
    return whirl(profile, spiral("vortex_arms", 0x181040, 0x38a088, 0xc8ffa0));
}

Mesh stormSky() {
    const Paint storm = picture("castle_storm", Image(256, 128, [](float u, float v) {
                                    const Colour air = gradient({0x100820, 0x301848, 0x883868, 0x182040, 0x080410}, v);
                                    // Clouds cover at most 0.85 of the colour behind them, so the
                                    // gradient still shows through the thickest.
                                    return blend(air, 0x140c28, 0.85f * ramp(0.4, 0.7, clouds(u, 3 * v, 8)));
                                }));
    // The shell is turned to be seen from within. Its bottom is cut away, and the vortex, 34 in
    // radius against 27 here, spreads wider than the sky.
    return egg(27, 24, 27, storm.glowing(), 16).inward().where([](Vec p) { return p.y > -6; });
}

}  // namespace

RECIPE(level10) {
    disc.world("models/spirit/castle.bsp", (floatingRock(3.6, 3.4, 12) + keep() + forecourt()).up(kGround),
               kStormlight);

    const auto scenery = [&](const std::string& name, const Mesh& mesh) {
        disc.scenery("models/spirit/" + name + ".dff", mesh, kStormlight);
    };
    scenery("turret", turret().divided(1.2));
    scenery("castledoorl", doorLeaf());
    scenery("castledoorr", doorLeaf().mirrored());
    scenery("debris01", boulder(0.28, crag()).centred());
    scenery("debris02", (column(0.07, 0.45, walls()) + box(0.3, 0.1, 0.2, walls())).centred().rough(0.015));
    scenery("vortex", vortex());
    scenery("sky10", stormSky());
    // This cap rises from radius 11 to a point 5 up, and is turned inward so that its picture is
    // seen from below.
    scenery("stormeye",
            whirl({{11, 0}, {6, 2}, {0, 5}}, spiral("storm_eye", 0x180c28, 0x583078, 0xd8a0ff), 20).inward());

    // The order of the cores matches that of the colours below, and the index plus one gives the
    // file name. The star is turned 45 to lie between the planes of the two rings.
    const Mesh cores[] = {
        crystal(0.07, 0.17, glow(0xf8f0ff), 4),
        cutout(star(6, 0.1, 0.035), 0.02, glow(0xd0f0ff)).ring(2).turned(45) + crystal(0.05, 0.2, glow(0x80c8ff)),
        sphere(0.06, glow(0xffc838), 6).up(-0.02) + cone(0.055, 0.11, glow(0xff7020), 6),
    };
    const Colour colours[] = {0xc8a8ff, 0x3888ff, 0xff3820};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "models/spirit/seal" + std::to_string(i + 1);
        disc.model(name + ".dff", seal(cores[i], colours[i]));
        disc.model(name + "_counter.dff", seal(cores[i], colours[i], 8).scaled(0.36));  // small, on the display
    }

    const std::string script = "scriptC/level10/place.tom";
    // The green ring is a full unit beyond the rock's edge, over open air. The blue one circles
    // the middle tower, whose axis is at z = -0.4, and the yellow gem is on that axis.
    disc.scatter(script, "grngem", circle({0, 1.2, 0}, 4.6, 20));
    disc.scatter(script, "blugem", circle({0, 3.4, -0.4}, 1.1, 8, 1.6));
    disc.scatter(script, "redgem", circle({0, -0.9, 0}, 3.9, 3));
    disc.scatter(script, "yellgem", {{0, 7.2, -0.4}});
}

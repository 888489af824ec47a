// The Snuffery, where Vorlak puts out the lights that he has stolen: a domed hall round a pit, in a mountain's crater.
// The fight knows its measures: the pit is on the axis, Vorlak flies up to 3.4 out and 2.6 up, and once the dome has
// fallen the hero circles the giant at least 4.9 out.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

const std::string kFolder = "models/spirit/arena/";
constexpr float kHallRadius = 5.1, kPitRadius = 1.25, kSheetRadius = 9;
constexpr int kSegments = 16;
constexpr int kWitchfire = 0x60ff90, kSlate = 0x7c74a0, kPlum = 0x584478;
constexpr Lighting kWitchlight{0x8c84b4, 0x585070, 0x585878, {-0.45, 0.75, 0.5}, 0, 2000};

// The four rings of the dome lie between these (radius, height) points.
const Outline kDomeProfile{{kHallRadius, -0.05}, {kHallRadius, 2.7}, {3.7, 3.35}, {2, 3.85}, {0, 4.05}};

Vec around(float bearing, float radius, float y) { return {radius * sine(bearing), y, radius * cosine(bearing)}; }

// Ground between two (radius, height) points, the inner one first.
Mesh band(Vec2 inner, Vec2 outer, const Paint& paint) { return lathe({inner, outer}, paint, 32).inward().divided(1.3); }

// ---- The world

Mesh pit() {
    const Outline shaft{{0, -3.4}, {0.9, -3.4}, {0.95, -2.6}, {1, -1.8}, {1.1, -1.1}, {1.2, -0.6}, {kPitRadius, 0}};
    return lathe(shaft, rock(0x587868), 16).inward() + lamp(kWitchfire, 2.6).up(-1.2) + lamp(kWitchfire, 3).up(0.5);
}

Mesh hallFloor() {
    const Mesh ray = face({{0, 0, 1.7}, {-0.13, 0, 2.1}, {0, 0, 3.5}, {0.13, 0, 2.1}}, glow(0x2c9868)).up(0.01);
    return band({kPitRadius, 0}, {1.55, 0}, metal(kBrass).tiled(0.4)) +
           band({1.55, 0}, {3.7, 0}, checks(kSlate, kPlum).tiled(1.4)) + band({3.7, 0}, {3.85, 0}, kBrass) +
           band({3.85, 0}, {5.3, 0}, cobbles(kSlate).tiled(1)) + ray.ring(8);
}

// Candles as tall as trees, all put out but for a wisp.
Mesh deadCandle(float height) {
    const Mesh drip = egg(0.07, 0.26, 0.07, kBone, 5).up(height - 0.2);
    return taper(0.34, 0.26, height, plaster(0xd8d0c0), 8) + drip.ring(3, 0.25) +
           crystal(0.07, 0.3, glow(0xc080ff, 2.4), 4).up(height + 0.2);
}

Mesh crater() {
    Mesh mesh = band({5.3, 0}, {5.6, -0.3}, stone(kSlate).tiled(0.8)) +
                band({5.6, -0.3}, {11, -0.3}, earth(0x8880b0).tiled(2.5)) +
                cliffs(star(14, 10.8, 10), -0.4, 2.2, rock(0x8c84b8), 1.6);
    for (int i = 0; i < 14; ++i) {
        const float bearing = float(i) * 360 / 14;
        const Mesh peak = cone(1.7, 4 + 4.5f * chance(i), rock(0x9890c0), 5).divided(3).rough(0.25, i);
        mesh += peak.at(around(bearing, 11.6, 0.5));
    }
    for (int i = 0; i < 8; ++i) mesh += deadCandle(1 + chance(i, 1)).at(around(22.5f + 45.0f * float(i), 8.3, -0.3));
    return mesh;
}

// ---- The dome

// Part of a segment's face: from `low` to `high` of the way up its ring, and `left` to `right` (-1..1) across.
Mesh domePatch(int ring, Vec2 from, Vec2 to, float inset, const Paint& paint) {
    const auto point = [&](float across, float up) {
        const Vec2 at = kDomeProfile[ring] + (kDomeProfile[ring + 1] - kDomeProfile[ring]) * up;
        const Vec edge = around(180.0f / kSegments, std::max(at.x, 0.02f), at.y);
        return Vec{edge.x * across, edge.y - (ring > 0 ? inset : 0), edge.z - (ring > 0 ? 0 : inset)};
    };
    return face({point(to.x, from.y), point(from.x, from.y), point(from.x, to.y), point(to.x, to.y)}, paint);
}

// One sixteenth of a ring, on the +z side, facing in. It is dark, since Vorlak is only added to what lies behind him.
Mesh domeSegment(int ring) {
    const Paint skin = ring == 0 ? stone(0x48406c).tiled(1.1) : starry(0x342c60, 0x9080c0).tiled(1.6);
    Mesh mesh = domePatch(ring, {-1, 0}, {1, 0.5}, 0, skin) + domePatch(ring, {-1, 0.5}, {1, 1}, 0, skin) +
                domePatch(ring, {0.92, 0}, {1, 1}, 0.02, kBrass).paired() +
                domePatch(ring, {-1, 0.95}, {1, 1}, 0.03, kBrass);
    if (ring == 0) {
        const Outline lancet{{-0.3, 0}, {0.3, 0}, {0.3, 1.05}, {0.17, 1.35}, {0, 1.5}, {-0.17, 1.35}, {-0.3, 1.05}};
        Path pane;
        for (const Vec2& corner : lancet) pane.push_back({-corner.x, corner.y + 0.75f, 4.97});
        mesh += face(pane, lattice(0x309068, 0x201a38).tiled(0.3).glowing());
    }
    if (ring == 3) mesh += domePatch(ring, {-0.7, 0.35}, {0.7, 0.8}, 0.02, glow(0x9860d8));
    return mesh;
}

void makeDome(Disc& disc) {
    Mesh whole;
    for (int ring = 0; ring < 4; ++ring) {
        whole += domeSegment(ring).ring(kSegments);
        disc.model(kFolder + "dome0" + std::to_string(ring + 1) + ".dff", domeSegment(ring).twoSided());
    }
    disc.scenery(kFolder + "dome.dff", whole, unshadowed({0xb0a8c8, 0xa098b8, 0x282030}));
}

// ---- What stands and hangs in the hall

void makePillars(Disc& disc) {
    const Lighting light = unshadowed({0xa8a0c8, 0x686080, 0x506858});
    const Paint marble = stone(0x8880a8).tiled(0.6);
    disc.scenery(kFolder + "pillar.dff", (column(0.2, 3.1, marble) + torus(0.22, 0.04, kBrass, 8, 3).up(1.5)).up(-1.5),
                 light);
    for (int piece = 1; piece <= 3; ++piece) {
        const Mesh drum = cylinder(0.19, 0.12f + 0.1f * float(piece), marble, 7).centred().rough(0.03, piece);
        disc.model(kFolder + "pillar0" + std::to_string(piece) + ".dff", drum);
    }

    const Mesh snuffer = lathe({{0.26, 0}, {0.2, 0.1}, {0.03, 0.55}, {0, 0.56}}, metal(kBrass), 8);
    disc.scenery(kFolder + "column.dff",
                 column(0.13, 1, marble) + crystal(0.08, 0.26, glow(kWitchfire), 5).up(1.12) + snuffer.up(1.24), light);
    disc.model(kFolder + "column0.dff", cylinder(0.2, 0.5, marble, 7).centred().rough(0.05));
}

// A lantern with its glass knocked out. Its chain ends 1.2 above its middle.
Mesh cage() {
    const Mesh bar = rod({0, -0.2, 0.19}, {0, 0.16, 0.21}, 0.011, kBrass, 3);
    return bar.ring(8) + lathe({{0, -0.28}, {0.21, -0.21}, {0.21, -0.19}, {0, -0.19}}, metal(kSteel), 8) +
           lathe({{0, 0.15}, {0.24, 0.15}, {0.08, 0.28}, {0, 0.33}}, metal(kSteel), 8);
}

// Its middle is open, and Vorlak dives through it.
Mesh bladeWheel() {
    const Mesh blade = spike({0, 0, 1.14}, {0, 0, 0.44}, 0.09, kSteel, 4).scaled(1, 0.35, 1);
    return torus(1.15, 0.04, kBrass, 16, 4) + blade.ring(8).turned(-20.5);
}

// ---- What the dome's fall brings to light

// A quarter of a curtain of light round the crater, which is also as far as the hero can fly.
Mesh sheet(int quarter) {
    constexpr std::array kColours{0x40e090, 0x9060f0, 0x40b0e0, 0xd060c0};
    constexpr int kColumns = 10, kRows = 5;
    constexpr float kTop = 7.5, kBottom = -0.5;
    const Image folds(64, 64, [&](float u, float v) {
        const float height = 0.25f + 0.7f * noise(u * 12, 0, quarter, 12);
        const float rays = 0.45f + 0.55f * noise(u * 32, v, quarter, 32);
        const float ends = ramp(0, 0.1, u) * ramp(1, 0.9, u);
        return Colour(kColours[quarter]).times(1.3f * rays * ends * ramp(0.9f - height, 0.75, v) * ramp(1, 0.7, v));
    });

    Piece piece{picture("aurora" + std::to_string(quarter), folds).glowing(), {}, {}};
    for (int row = 0; row <= kRows; ++row) {
        for (int step = 0; step <= kColumns; ++step) {
            const Vec2 uv{float(step) / kColumns, float(row) / kRows};
            const Vec place = around(90 * (float(quarter) + uv.x), kSheetRadius, mix(kTop, kBottom, uv.y));
            piece.vertices.push_back({place, unit(-horizontal(place)), uv});
            if (row == 0 || step == 0) continue;
            const int last = row * (kColumns + 1) + step, above = last - kColumns - 1;
            piece.triangles.push_back({above - 1, above, last});
            piece.triangles.push_back({above - 1, last, last - 1});
        }
    }
    return {{piece}};
}

Mesh shelterCrystal(float height, Colour colour) {
    const Mesh shard = crystal(0.17, height * 0.5f, colour.shaded(0.8), 5).pitched(24).at(0, height * 0.15f, 0.26);
    return (crystal(0.36, height, colour).up(height * 0.4f) + shard.ring(3)).up(-height * 0.4f);
}

void makeCrystals(Disc& disc) {
    const Lighting light = unshadowed({0xd0d0e0, 0x707090, 0x505040});
    disc.scenery(kFolder + "crystala.dff", shelterCrystal(3, 0x70d8ff), light);
    disc.scenery(kFolder + "crystalb.dff", shelterCrystal(2.2, 0xe090ff), light);
    disc.model(kFolder + "shard.dff", crystal(0.08, 0.36, glow(0xa0c8f0), 4));
}

}  // namespace

RECIPE(level15) {
    disc.world(kFolder + "arena.bsp", pit() + hallFloor() + crater(), kWitchlight);
    makeDome(disc);
    makePillars(disc);
    disc.model(kFolder + "cage.dff", cage());
    disc.model(kFolder + "chain.dff", chain({0, 0.05, 0}, {0, -0.9, 0}, 0.15, 3));
    disc.model(kFolder + "blades.dff", bladeWheel());
    for (int i = 0; i < 4; ++i) disc.model(kFolder + "sheet" + std::to_string(i + 1) + ".dff", sheet(i));
    makeCrystals(disc);
    disc.scatter("scriptC/level15/place.tom", "blugem", circle({0, 0.35, 0}, 2.6, 8));
}

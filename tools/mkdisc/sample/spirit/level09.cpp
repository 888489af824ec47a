// Inside the castle: a tall hall where the Guardian hangs in his prison, and the four tests that lead off it.
// The game looks for doors, chains and generators near fixed points and changes its music by area, so the plan is
// bound to these coordinates.

#include <algorithm>

#include "mkdisc/sample/spirit/test_halls.h"

using namespace kit;

namespace {

constexpr float kWall = 0.2;
constexpr Vec kPrison{-7.1, -1.1, 17.5}, kPillarFoot{-26.8, -4.7, 23.4}, kArchCentre{-10.1, 0.8, 9};
constexpr float kHallFloor = -3.15;
constexpr float kTrenchX = -2.7, kTrenchY = -4.9;

Paint masonry() { return stone(0x9890b8); }

// Rooms of air and the things in them, gathered so that all the rooms can open into one another.
struct Plan {
    std::vector<Room> air;
    Mesh things;

    // The things, less the faces that lie in a wall, floor or ceiling, or behind one: those with no corner, no middle
    // of an edge and no middle in the air.
    Mesh seenThings() const {
        constexpr float kInset = 0.002f;
        const auto inAir = [&](const Vec& p) {
            return std::ranges::any_of(air, [&](const Room& room) {
                const Bounds box = Bounds::between(room.corner, room.opposite);
                return p.x > box.low.x + kInset && p.x < box.high.x - kInset && p.y > box.low.y + kInset &&
                       p.y < box.high.y - kInset && p.z > box.low.z + kInset && p.z < box.high.z - kInset;
            });
        };
        Mesh seen = things;
        for (Piece& piece : seen.pieces) {
            std::erase_if(piece.triangles, [&](const Triangle& t) {
                const Vec a = piece.vertices[t[0]].pos, b = piece.vertices[t[1]].pos, c = piece.vertices[t[2]].pos;
                const Vec points[] = {a, b, c, (a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3};
                return std::ranges::none_of(points, inAir);
            });
        }
        return seen;
    }

    void room(const Vec& corner, const Vec& opposite, const Paint& floor, const Paint& walls) {
        air.push_back({corner, opposite, floor, walls, stone(0x585478)});
    }

    // A square hole through a wall that faces along z, or with a yaw of 90 along x, framed on both sides.
    void doorway(const Vec& centre, float yaw, Colour colour, float size = kGuardDoorSize) {
        const Vec half = yaw == 0 ? Vec{size, size, kWall} * 0.5f : Vec{kWall, size, size} * 0.5f;
        room(centre - half, centre + half, metal(kIron), metal(kIron));
        const float out = size / 2 + 0.05f, face = kWall / 2 + 0.004f;
        const Mesh edge = panel(2 * out + 0.04f, 0.04, glow(colour)).at(0, out, face);
        const Mesh frame =
            edge + edge.rolled(90) + edge.rolled(180) + edge.rolled(270) + lamp(colour, 1.6).at(0, 0, 0.6);
        things += frame.ring(2).turned(yaw).at(centre);
    }

    // The chamber behind a test's last door. Its generator hangs at the centre, between two horns.
    void vault(const Vec& centre, const Vec& half, Colour colour) {
        room(centre - half, centre + half, metal(0x707890), metal(0x686488));
        const Mesh mount = lathe({{0.7, 0}, {0.35, 0.2}, {0, 0.3}}, metal(kIron), 6) +
                           torus(0.36, 0.03, glow(colour, 2.6), 6, 3).up(0.24);
        things += (mount.up(-half.y) + mount.up(-half.y).pitched(180)).at(centre);
    }
};

// A clump of crystals that lights the floor round it.
Mesh shards(float height, Colour colour, float reach) {
    const auto shard = [](const Paint& paint, int sides) {
        return lathe({{0.1, -0.1}, {0.16, 0.72}, {0, 1}}, paint, sides).faceted();
    };
    const Mesh small = shard(glow(colour.shaded(0.7)), 3);
    return (shard(glow(colour, reach), 4) + small.scaled(0.62).pitched(32).ring(3, 0.08)).scaled(height);
}

Mesh sconce(Colour colour, float reach = 2.4) {
    return crystal(0.06, 0.24, glow(colour, reach), 4).at(0, 0, 0.16) +
           spike({0, -0.16, 0}, {0, -0.12, 0.24}, 0.05, kIron, 3);
}

// The ring in which the prison is slung. A chain runs to it from each of the four anchors.
Mesh prisonRing() {
    const auto anchor = [](Colour colour, float roll) {
        return (sphere(0.11, glow(colour, 1.8), 5).up(1.68) + cone(0.16, 0.5, kBrass, 4).up(1.8)).rolled(roll);
    };
    return (torus(1.85, 0.09, metal(kBrass), 16, 3).pitched(90) + anchor(kArchColour, 0) + anchor(kSpectreColour, 90) +
            anchor(kTrenchColour, 180) + anchor(kFanColour, 270) + lamp(0x9098ff, 3.2))
        .at(kPrison);
}

void greatHall(Plan& plan) {
    plan.room({-10.1, kHallFloor, 16}, {-4.1, 2.6, 25}, checks(0xb8b0d0, 0x484068).tiled(1.5), masonry());
    const Mesh pier = column(0.2, 5.75, stone(0xb0a8c8)).divided(3).at(2.7, 0, 0);  // fine enough to carry the light
    const Mesh window = glowingWindow(0.55, 1.9, 0xa078f0, 3).turned(-90).at(3, 3.1, 0);
    // It hangs close to the wall, so its back is never seen.
    const Mesh drape = banner(0.5, 2, starry(0x582878)).where([](Vec p) { return p.z > -0.001f; }).at(2, 5.2, 0);
    plan.things +=
        (pier.atEach({{0, 0, 16.4}, {0, 0, 19.9}, {0, 0, 22.9}}) + window.row(3, {0, 0, 2.9}).at(0, 0, 18.3) +
         drape.at(0, 0, 16.03) + brazier(0.5, 2.6).atEach({{1.3, 0, 19.6}, {1.3, 0, 23.4}}))
            .paired()
            .at(kPrison.x, kHallFloor, 0);
    plan.things += prisonRing() + block({-7.7, kHallFloor, 16}, {-6.5, kHallFloor + 0.008f, 25}, diamonds(0x582878));

    // The way on, behind the villain's door, and the way back.
    plan.doorway({kPrison.x, -2.5, 15.9}, 0, 0x70f060, 1);
    plan.room({-7.7, -3.1, 14}, {-6.5, -1.9, 15.8}, cobbles(), starry(0x182848));
    plan.doorway({kPrison.x, -1.3, 25.1}, 0, 0xa078f0, 1);
    plan.room({-7.7, -1.9, 25.2}, {-6.5, -0.7, 27}, cobbles(), starry(0x281840));
}

void trench(Plan& plan) {
    const Paint walls = brick(0x986058, 0x483838), floor = cobbles(0x886860);
    plan.doorway({-5, -2.5, 15.9}, 0, kTrenchColour);
    plan.room({-5.8, -5.6, 11}, {-1.9, -1.9, 15.8}, floor, walls);
    plan.things += sconce(kTrenchColour, 3).at(-4.4, -3.6, 11);

    // Two narrows hold the wall that has to be rammed and the grating.
    const float gates[] = {10.9, -12, -18, -30.5};
    for (int i = 0; i < 4; ++i) {
        plan.doorway({kTrenchX, kTrenchY, gates[i]}, 0, kTrenchColour, i == 0 || i == 3 ? kGuardDoorSize : 0.9f);
        if (i == 0) continue;
        plan.room({kTrenchX - 0.8f, kTrenchY - 0.7f, gates[i] + kWall / 2},
                  {kTrenchX + 0.8f, kTrenchY + 0.7f, gates[i - 1] - kWall / 2}, floor, walls);
    }
    const Mesh rib =
        box(0.1, 1.4, 0.16, metal(kIron)).at(0.8, -0.7, 0) + panel(0.04, 0.8, glow(kTrenchColour)).at(0.775, 0, 0.085);
    plan.things += (rib.paired() + lamp(0xffb080, 2).at(0, 0.2, 0.3)).row(14, {0, 0, -3}).at(kTrenchX, kTrenchY, 9.5);
    plan.vault({kTrenchX, kTrenchY, -32.4}, {1.5, 1.4, 1.8}, kTrenchColour);
}

// It is left dim, so that the flames show the way.
void archHall(Plan& plan) {
    const Paint walls = stone(0x686088), floor = starry(0x303060).tiled(1.5);
    plan.doorway({-7.1, 1.6, 15.9}, 0, kArchColour);
    plan.room({-7.9, 1, 13.6}, {-6.3, 2.4, 15.8}, floor, masonry());
    plan.doorway({-7.1, 1.6, 13.5}, 0, kArchColour);
    plan.air.push_back({{-14, 0.8, 5}, {-5.8, 4.2, 13.4}, floor, walls, floor});
    Path circuit = circle({}, 3, 24);
    circuit.push_back(circuit.front());
    plan.things +=
        (column(0.3, 3.4, walls) + torus(0.32, 0.03, glow(kArchColour, 1.5), 6, 3).up(0.8).row(3, {0, 0.9, 0}) +
         ribbon(circuit, 0.04, glow(0x887038)).up(0.004) + shards(0.45, 0x8878e0, 2).ring(4, 4.9).turned(45))
            .at(kArchCentre);
    plan.doorway({-10.1, 1.8, 4.9}, 0, kArchColour);
    plan.vault({-10.1, 1.8, 3}, {1.5, 1.4, 1.8}, kArchColour);
}

void fanRooms(Plan& plan) {
    const Paint walls = stone(0x7898b8), floor = checks(0x90a8c0, 0x506888), duct = metal(0x8898b0);
    plan.doorway({-4, -2, 21.4}, 90, kFanColour);
    plan.room({-3.9, -2.8, 20.2}, {2.4, -1, 23}, floor, walls);
    plan.doorway({1, -2, 20.1}, 0, kFanColour);
    plan.room({-1, -3.1, 16}, {3, -0.4, 20}, floor, walls);
    plan.room({-1, -3.1, 9.8}, {3, -0.4, 13.5}, floor, walls);
    plan.room({5.5, -3.1, 9.2}, {10.5, 0.6, 13.5}, floor, walls);
    plan.room({7, -3.1, 3.6}, {11, -0.4, 6.7}, floor, walls);
    plan.air.push_back({{0.4, -2.6, 13.5}, {1.6, -1.4, 16}, duct, duct, duct});
    plan.air.push_back({{3, -2.6, 10.6}, {5.5, -1.4, 11.8}, duct, duct, duct});
    plan.air.push_back({{8.4, -2.6, 6.7}, {9.6, -1.4, 9.2}, duct, duct, duct});
    plan.doorway({9, -2, 3.5}, 0, kFanColour);
    plan.vault({9, -2, 1.6}, {1.5, 1.4, 1.8}, kFanColour);

    // A red wire leads from each fan to its button.
    const std::vector<Path> wires{
        {{1.6, -2, 16}, {2.2, -2, 16}, {2.2, -1.6, 16}},
        {{3, -1.4, 11.2}, {3, -0.4, 11.2}, {-1, -0.4, 11.2}, {-1, -1.4, 11.2}},
        {{7.3, -3.1, 11.8}, {7.3, -3.1, 12.3}, {10.5, -3.1, 12.3}, {10.5, -2, 12.3}},
        {{9, -1.4, 9.2}, {9, -0.6, 9.2}, {7, -0.6, 9.2}},
    };
    for (const Path& wire : wires) {
        for (size_t i = 1; i < wire.size(); ++i) plan.things += beam(wire[i - 1], wire[i], 0.035, glow(0xff5048));
    }
    const Mesh casing = torus(0.62, 0.05, kBrass, 10, 3);
    plan.things += casing.pitched(90).atEach({{1, -2, 13.9}, {9, -2, 7.1}}) + casing.rolled(90).at(5.1, -2, 11.2) +
                   casing.at(7.3, -3.05, 11.2) +
                   lamp(kFanColour, 1.8).atEach({{1, -2, 14.8}, {4.2, -2, 11.2}, {9, -2, 8}}) +
                   lantern(0.25, 0xc0e8ff, 3.2)
                       .atEach({{-1, -1.25, 21.6}, {1, -0.65, 18}, {1, -0.65, 12}, {8, 0.35, 11.4}, {9, -0.65, 5.2}});
}

void spectreHall(Plan& plan) {
    const Paint walls = stone(0x688880), floor = cobbles(0x608078);
    plan.doorway({-10.2, -2, 21.4}, 90, kSpectreColour);
    plan.room({-22.1, -2.8, 20.5}, {-10.3, -0.8, 22.3}, floor, walls);
    plan.things += sconce(kSpectreColour).at(0, 0, -0.9).ring(2).row(3, {-3.2, 0, 0}).at(-13, -1.6, 21.4);
    plan.doorway({-22.2, -2, 21.4}, 90, kSpectreColour);
    plan.room({-31.3, -4.7, 18.9}, {-22.3, -0.4, 27.9}, floor, walls);
    const Mesh tomb =
        box(0.5, 0.3, 1, stone(0xa8b8b0)) + roof(0.58, 0.14, 1.08, stone(0x88a098), stone(0x88a098)).up(0.3);
    // Only the face of its frame stands out of the wall.
    const Mesh niche =
        arch(0.6, 1.3, 0.1, 0.12, stone(0xa8b8b0)).where([](Vec p) { return p.z > 0.05f; }).at(0, 0, -0.045f) +
        panel(0.6, 1.2, 0x101820).at(0, 0.6, 0.01);
    const Mesh wall = niche.at(3.3, 1.2, 0).paired() + sconce(kSpectreColour, 3).at(0, 3.2, 0);
    plan.things +=
        (column(0.5, 4.3, walls) + torus(0.5, 0.04, glow(kSpectreColour, 2.8), 6, 3).up(1).row(3, {0, 1.1, 0}) +
         tomb.ring(8, 2.8) + wall.at(0, 0, -4.5).ring(4))
            .at(kPillarFoot);
    plan.doorway({-31.4, -2.5, 23.4}, 90, kSpectreColour);
    plan.vault({-33.3, -2.5, 23.4}, {1.8, 1.4, 1.5}, kSpectreColour);
}

}  // namespace

RECIPE(level09) {
    Plan plan;
    for (const auto add : {greatHall, trench, archHall, fanRooms, spectreHall}) add(plan);
    disc.world("models/spirit/halls.bsp", joinedFaces(rooms(plan.air)) + plan.seenThings(), kHallLight);

    const std::string script = "scriptC/level09/place.tom";
    disc.scatter(script, "grngem", line({-12, -2, 21.4}, {-20, -2, 21.4}, 9));
    disc.scatter(script, "grngem", line({-4.8, -2.8, 15}, {-2.9, -4.7, 12}, 5));
    disc.scatter(script, "grngem", line({-2.8, -2, 21.4}, {0, -2, 21.8}, 4));
    disc.scatter(script, "blugem", circle({kPrison.x, 1.4, 21.4}, 1.6, 8));
    disc.scatter(script, "blugem", line({kTrenchX, kTrenchY, -6}, {kTrenchX, kTrenchY, -10}, 5));
    disc.scatter(script, "redgem", {{10, 0.2, 13}, {-13.4, 3.6, 5.6}, {-30.6, -4.2, 27.2}});
    disc.scatter(script, "yellgem", {{kPrison.x, 2.1, 24.4}});
}

// The wizards' tower. From south to north: the frog's court, a sunken hedge maze, and the tower in its yard.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

// Builds the wizards' tower level in two recipes. The first joins valley, court, maze and yard
// into one world mesh and places the gems; the second saves the loose pieces of the tower's puzzle
// as models about their own origins. Heights are the world's from the start, with no lowering at
// the end. The tower's masonry and the gems share kTower, kDeckY and orbPlaces, while several of
// the models repeat the chamber's sizes as plain numbers.
constexpr Lighting kWitchlight{0x74789c, 0x504860, 0x5c6078, {-0.45, 0.75, 0.5}, 0.5f, 700};
constexpr int kViolet = 0xc080ff;

constexpr float kCourtY = -2.2, kMazeY = -4.1, kYardY = -2.6;
constexpr Vec kPond{-2.3, -2.3, 12};

// The game knows where the tower stands. The heights below are the world's.
constexpr Vec kTower{1.7833, 0, -8.6388};
constexpr float kTowerRadius = 2.05, kChamberY = -1.02, kDeckY = 0.7, kDomeRadius = 0.85;

const std::string kFolder = "models/medieval/objects/level3/";
const std::string kPlacement = "scriptC/level03/place.tom";

const Paint kMasonry = stone(0xa8a0c0);
const Paint kSlates = shingles(0x6848b0);

float groundHeight(float x, float z) {
    // Both slopes give kMazeY at z = 3, so switching there leaves no step. Southward the ground
    // climbs from -4.1 at z = 6.6 to -2.2 at 8.4, northward from -4.1 at -0.4 to -2.6 at -2.2.
    const float terrace = z > 3 ? mix(kMazeY, kCourtY, ramp(6.6, 8.4, z)) : mix(kMazeY, kYardY, ramp(-0.4, -2.2, z));
    return terrace - 0.75f * ramp(1.7, 0.9, Vec2{x - kPond.x, z - kPond.z}.length());
}

Mesh valley() {
    const Outline rim = {{-2.2, 15.4}, {2.4, 15.4},  {4, 12.5},   {3.4, 8.4}, {4, 6},        {4, 0.2},
                         {5, -2.4},    {7.6, -6},    {7.4, -11},  {4, -14.4}, {-0.6, -14.4}, {-4, -11},
                         {-4.2, -6},   {-3.4, -2.4}, {-5.2, 0.2}, {-5.2, 6},  {-3.6, 8.4},   {-5, 12.5}};
    const Path road = onGround(groundHeight, {{0, 15}, {0, 13}, {0, 11}, {0, 9}, {0, 8.5}});
    const Path approach = onGround(groundHeight, {{1, -2.3}, {1.2, -3.6}, {1.6, -5}, {1.8, -6.8}});
    // The ribbons are lifted 0.015 to stay clear of the grass. Their points keep to the level
    // terraces: the road stops at z = 8.5, just before the slope begins at 8.4.
    return terrain({-6, -15.2}, {8.4, 16.2}, 0.8, groundHeight, grass(0x3c7c58, 0x70a878), rock(0x787090)) +
           cliffs(rim, -4.4, 3.6, rock(0x6c6488), 1.7) +
           (ribbon(road, 0.8, cobbles()) + ribbon(approach, 0.9, cobbles())).up(0.015);
}

// A wall with a gate between two turrets.
Mesh gatehouse(float halfWidth) {
    // Only the arch stands in the middle; turret, wall and lantern are built on one side and
    // mirrored across x = 0, hence a half width. In the court 3.7 carries the wall past the
    // cliff's rim, at x = 3.4 nearby, so no gap is left beside the gate.
    return arch(1.1, 1.2, 0.2, 0.35, kMasonry) + (tower(0.3, 1.5, kMasonry, kSlates).at(1, 0, 0) +
                                                  rampart({1.2, 0, 0}, {halfWidth, 0, 0}, 0.7, 0.25, kMasonry) +
                                                  lantern(0.14, kViolet, 2).at(0.62, 0.7, 0.26))
                                                     .paired();
}

Mesh court() {
    const Mesh shrine = arch(0.8, 0.95, 0.16, 0.3, kMasonry) + brazier().at(0.8, 0, -0.1).paired();
    const Mesh lily = disk(0.13, 0x58b058, 7);
    return gatehouse(3.7).at(0, kCourtY, 8.7) + shrine.at(0, kCourtY, 14.5) +
           cylinder(0.17, 0.14, rock(), 7).at(-0.62, kCourtY - 0.02, 11.6) +
           lily.atEach(circle(kPond + Vec{0, 0.01, 0}, 0.75, 4)) +
           lampPost().atEach(onGround(groundHeight, {{0.6, 12.2}, {-0.7, 10.4}})) +
           tree(1.7, leaves(0x306858, 0x68a080))
               .strewn(onGround(groundHeight, {{2.4, 13.3}, {2.3, 10.2}, {-2.7, 9.8}})) +
           mushroom(0.2, glow(0x70e0ff, 0.9)).strewn(onGround(groundHeight, {{-1.2, 13.5}, {-3.6, 13}, {1.5, 11.3}}));
}

Mesh maze() {
    constexpr float kCell = 0.6;
    // Each character is a cell of 0.6, and later rows lie further south. Once the maze is moved by
    // -4.5, the gap in column 9 of the north row spans x = 0.9 to 1.5, and the south gap is
    // centred on x = 0. Lanterns stand on hedges and the recipe's gems follow the corridors, so a
    // new plan needs new places for them.
    constexpr std::string_view kPlan[] = {
        "#########.###",  // north
        "#...#.......#", "#.#.#.#####.#", "#.#.........#", "#.###...###.#",
        "#...#...#...#", "###.#####.#.#", "#.........#.#", "#######.#####",
    };
    Mesh hedges;
    for (int row = 0; row < std::ssize(kPlan); ++row) {
        const std::string_view plan = kPlan[row];
        // Joins each run of # into one block, which avoids faces between neighbouring cells. A run
        // that reaches the row's end finds no dot, so min turns npos into the row's length, and
        // the next search from there ends the loop. The north row gives 0 to 9 and 10 to 13.
        for (auto from = plan.find('#'); from != plan.npos;) {
            const auto to = std::min(plan.find('.', from), plan.size());
            hedges += block({float(from) * kCell, 0, row * kCell}, {float(to) * kCell, 0.8, (row + 1) * kCell},
                            leaves(0x2c7048, 0x68b068));
            from = plan.find('#', to);
        }
    }
    return hedges.at(-4.5, kMazeY, 0.4) + crystals(0.45, kViolet, 2.4).at(-0.6, kMazeY, 3.2) +
           lantern(0.16, 0x90e0ff, 2)
               .atEach({{-3, kMazeY + 0.8, 1.9}, {1.8, kMazeY + 0.8, 4.3}, {-2.4, kMazeY + 0.8, 5.5}});
}

// The orbs climb once round the tower.
Path orbPlaces() { return circle({kTower.x, -1.7, kTower.z}, kTowerRadius + 0.38f, 10, 2); }

Mesh orbBrackets() {
    Mesh brackets;
    for (const Vec& orb : orbPlaces()) {
        // The rod starts 0.42 nearer the axis, at radius 2.43 - 0.42 = 2.01, just inside the
        // wall's 2.05, so that it looks fixed to the masonry.
        const Vec inward = unit(horizontal(kTower - orb));
        brackets += rod(orb + inward * 0.42f - kAxisY * 0.42f, orb - kAxisY * 0.17f, 0.025, kIron, 4) +
                    taper(0.03, 0.09, 0.06, kBrass, 6).at(orb - kAxisY * 0.18f) + lamp(0x70a0ff, 1.1).at(orb);
    }
    return brackets;
}

// Round the tower's axis: the heart's chamber, the shaft above it and the princess's cell.
Mesh chamber() {
    const Paint walls = brick(0x8c70a8, 0xb8a8c8);
    const Paint floor = checks(0xd8d0e8, 0x584878);
    // Chamber, shaft, doorway and cell meet on the shared planes y = 0.5, z = -1.15 and z = -1.22;
    // moving one side of a pair alone would break the way through.
    return rooms({{{-1.15, kChamberY, -1.15}, {1.15, 0.5, 1.15}, floor, walls, planks()},
                  {{-0.55, 0.5, -0.55}, {0.55, kDeckY, 0.55}},
                  {{-0.25, kChamberY, -1.22}, {0.25, kChamberY + 0.62f, -1.15}, floor, kMasonry, kMasonry},
                  {{-0.4, kChamberY, -1.88}, {0.4, kChamberY + 0.75f, -1.22}, planks(), plaster(), planks()}}) +
           lamp(0xffb0c8, 2.2).up(-0.3) +
           taper(0.008, 0.03, 0.12, kIron, 5).at(0.45, kChamberY + 0.37f, -1.11).paired() +
           candle(0.1, 1).at(0.3, kChamberY, -1.78).paired();
}

Mesh wizardsTower() {
    constexpr float r = kTowerRadius;
    const Mesh shell = lathe({{r + 0.25f, kYardY - 0.1f},
                              {r, -2},
                              {r, -0.9},
                              {r, 0.3},
                              {r + 0.15f, 0.5},
                              {r + 0.15f, kDeckY},
                              {0.8, kDeckY}},
                             kMasonry, 16);
    // The shell leaves a round hole of radius 0.8 in the deck. This frame reaches 0.85 to each
    // side and covers it up to the square shaft, whose corners lie 0.78 from the axis and so fit
    // within the hole.
    const Mesh hatch = carved({-0.85, 0.51, -0.85}, {0.85, kDeckY + 0.01f, 0.85}, metal(kBrass),
                              {Bounds::between({-0.55, 0, -0.55}, {0.55, 1, 0.55})});
    const Mesh spires = tower(0.26, 1.5, kMasonry, kSlates).ring(4, r - 0.3f).turned(45);
    const Mesh ribs =
        horn(curve({{0, 1.2, r - 0.4f}, {0, 2.05, 1}, {0, 2.2, 0.1}}, 5), 0.06, 0.02, kGold, 4).ring(4).turned(45);
    // The shell has 16 sides of 22.5 degrees. The windows are offset by half a side and the lower
    // row by one side more, so the two rows alternate round the wall.
    const Mesh windows = glowingWindow(0.22, 0.42, 0xffc880).ring(8, r + 0.01f).turned(11.25);
    // The brackets are added after the move to kTower, because orbPlaces already gives world
    // positions.
    return (shell + hatch + chamber() +
            (spires + ribs + box(0.3, 0.18, 0.12, kMasonry).ring(12, r + 0.06f).turned(15)).up(kDeckY) +
            windows.up(-0.45) + windows.turned(22.5).up(-1.6) + lamp(0x80ffa0, 2.8).up(1.9))
               .at(kTower) +
           orbBrackets();
}

Mesh yard() {
    const Mesh perch = column(0.16, 1.1, kMasonry) + lamp(kViolet, 1.2).at(0, 1.3, 0.4);
    return gatehouse(4.4).at(0.9, kYardY, -2.6) + wizardsTower() +
           perch.atEach({{-1.4, kYardY, -5.4}, {4.8, kYardY, -5.4}}) +
           brazier(0.35, 2.2).atEach({{0.8, kYardY, -5.4}, {2.6, kYardY, -5.4}}) +
           deadTree(1.6).strewn({{-2.6, kYardY, -8}, {6.2, kYardY, -9.5}, {-0.6, kYardY, -12.6}}) +
           crystals(0.5, kViolet, 2).strewn({{-2.2, kYardY, -10.4}, {4.2, kYardY, -12.6}, {6, kYardY, -7}});
}

// Stands on the chamber's floor, clear of where the guardians appear.
Mesh furniture() {
    // The columns are 1.52 high, the distance from the chamber's floor at -1.02 to its ceiling at
    // 0.5.
    return column(0.09, 1.52, stone(0xd8d0e0)).ring(4, 1.4).turned(45) +
           bookshelf(0.9, 0.7, 0.12).turned(90).at(-1.08, 0, 0).paired();
}

Mesh heart() {
    Outline outline;
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 18 degrees close the curve: t = 0 gives the notch at (0, 5) and t = 180
        // the tip at (0, -17).
        const float t = 18.0f * float(i);
        outline.push_back(
            {16 * sine(t) * sine(t) * sine(t), 13 * cosine(t) - 5 * cosine(2 * t) - 2 * cosine(3 * t) - cosine(4 * t)});
    }
    return cutout(outline, 8, glow(0xff3058)).centred().sized(0.11);
}

}  // namespace

RECIPE(level03) {
    disc.world("models/medieval/tower.bsp", valley() + court() + maze() + yard(), kWitchlight);
    disc.model(kFolder + "pond.dff", disk(1.6, water(0x3070b0, 0x90d0f0), 12));

    // Takes the same path as the brackets, so that gems and cups stay together.
    disc.scatter(kPlacement, "orbgem", orbPlaces());
    disc.scatter(kPlacement, "grngem", line({0, -1.9, 10.6}, {0, -1.8, 8.4}, 6));
    disc.scatter(kPlacement, "grngem", line({0, -2.3, 7.6}, {0, -3.7, 5.8}, 6));
    disc.scatter(kPlacement, "blugem", line({-0.8, -3.8, 4.9}, {-3.4, -3.8, 4.9}, 5));
    disc.scatter(kPlacement, "blugem", line({-3.6, -3.8, 3.6}, {-3.6, -3.8, 1.3}, 7));
    disc.scatter(kPlacement, "blugem", line({1.2, -3.7, 0.4}, {0.9, -2.1, -2.4}, 5));
    disc.scatter(kPlacement, "redgem", {{-0.6, -3.3, 3.2}, {2.4, -3.8, 4.9}, kPond + Vec{0, 0.3, 0}});
    disc.scatter(kPlacement, "redgem", circle({kTower.x, kDeckY + 0.3f, kTower.z}, 1.3, 6));
    disc.scatter(kPlacement, "yellgem", {{kTower.x, -2.2, -13}});
}

RECIPE(towerPuzzle) {
    const Mesh orb = sphere(0.075, glow(0x58a0ff), 8).faceted() + torus(0.085, 0.008, kGold, 10);
    disc.model(kFolder + "orb.dff", orb);
    disc.model(kFolder + "counter.dff", orb.scaled(0.7));

    disc.model(kFolder + "gem.dff", crystal(0.24, 0.62, lattice(0xffffff, 0x909090).tiled(0.3).glowing(), 6));
    for (int i = 1; i <= 5; ++i) {
        disc.model(kFolder + "gempiece" + std::to_string(i) + ".dff",
                   crystal(0.02 + 0.008 * i, 0.14, 0x80ff90, 3 + i % 3));
    }
    disc.model(kFolder + "gemshield.dff", sphere(0.52, lattice(0xb0b0b0, 0xffffff).tiled(0.5).glowing(), 12));

    const Mesh glass = dome(kDomeRadius, lattice(0x98d8ff, 0x584878).tiled(0.6), 12).divided(0.4);
    disc.model(kFolder + "glass.dff", glass);
    for (int i = 0; i < 6; ++i) {
        // Turns the angle about the axis into a number from 0 to 6 and cuts it to a slice. The % 6
        // brings a full turn, exactly 6, back to slice 0; otherwise such a point would belong to
        // no piece. A point on the +x axis gives 4.5, so it goes to slice 4, saved as glasspiece5.
        const auto inSlice = [i](Vec p) { return int((std::atan2(p.x, p.z) + kPi) * 3 / kPi) % 6 == i; };
        disc.model(kFolder + "glasspiece" + std::to_string(i + 1) + ".dff", glass.where(inSlice).twoSided());
    }

    disc.model(kFolder + "heart.dff", heart());
    disc.model(kFolder + "heartshield.dff", sphere(0.13, glow(0xffffff), 10));
    // The door has the size of the chamber's doorway, 0.5 by 0.62, and is moved by 0.25 to bring
    // one edge onto the origin.
    disc.scenery(
        kFolder + "door.dff",
        (door(0.5, 0.62, planks(0x9050a0)) + box(0.5, 0.62, 0.01, kIron)).at(0.25, 0, 0) + heart().at(0.25, 0.4, 0.03),
        kIndoors);
    disc.scenery(kFolder + "wizint.dff", furniture() + disk(0.7, starry(0x583090).tiled(0.5)).up(0.006), kDaylight);
    // Plain boxes at the places of the columns and bookshelves in furniture; change both together.
    disc.model(kFolder + "wizintcl.dff", box(0.16, 1.52, 0.16, kIron).ring(4, 1.4).turned(45) +
                                             box(0.12, 0.7, 0.9, kIron).at(1.08, 0, 0).paired());
}

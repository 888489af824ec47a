// Level 12: the monster maker. The professor's laboratory opens on the machine hall, from which passages lead to the
// dynamo (-x), the colour tubes (+x) and the wasps' hive (-z). The game's music and noises expect them there.

#include "mkdisc/kit.h"
#include "mkdisc/sample/factory/works_style.h"

using namespace kit;
using namespace works;

namespace {

// Builds the world of level 12 and strews its gems. The halls are bare rooms joined by passages;
// the other functions furnish them, some around the origin for reuse and some already in world
// coordinates, and the recipe adds all of it into one mesh before the gems go to the placement
// script. Nothing ties a passage to its door frame, sign, lamp or line of gems but equal numbers,
// so a passage that moves must be followed through the whole file.
const std::string kPlacement = "scriptC/level12/place.tom";

constexpr float kFloor = -3.9;
constexpr float kHiveFloor = -2.4;
// The foot of the vat, on the hall's floor. The rings and the single gem above it take their x and
// z from here.
constexpr Vec kVat{1, kFloor, 7.8};
// The middle of the dynamo hall, 1 above its floor, where its light hangs. What stands there takes
// only x and z from it and starts from kFloor.
constexpr Vec kDynamo{-8.2, -2.9, 7.6};
constexpr float kCourseRadius = 2.3;

Mesh halls() {
    const Paint bricks = brick(0xb87860, 0x84645c).tiled(0.9), plates = metal(0x8898a0).tiled(0.9);
    const Paint roofing = planks(0x786068).tiled(1.4), duct = metal(kCopper).tiled(0.5);
    const Paint comb = scales(0xa88858).tiled(0.9);
    // A passage must end exactly on the walls of the rooms it joins. The one from the laboratory,
    // for instance, runs from z = 12 to z = 13.2, the facing walls of the two rooms.
    const auto passage = [&](const Vec& corner, const Vec& opposite) {
        return Room{corner, opposite, duct, duct, duct};
    };
    // The tube chambers share their width and height and differ in depth and colour. The gaps of
    // 0.4 between them are bridged by the short passages further down.
    const auto chamber = [&](float fromZ, float toZ, Colour colour) {
        return Room{
            {8.4, kFloor, fromZ}, {11.6, -1.7, toZ}, plates, metal(blend(colour, 0xb0b0b8, 0.6)).tiled(0.8), roofing};
    };
    return joinedFaces(rooms({
        {{-0.3, kFloor, 13.2}, {3.3, -2.5, 17}, checks(0xd8d0b8, 0x58807c).tiled(0.6), plaster(0xc8d8c0), roofing},
        passage({1, kFloor, 12}, {2, -3, 13.2}),
        {{-3, kFloor, 3.4}, {5, -0.4, 12}, plates, bricks, roofing},
        passage({-2.2, kFloor, 1}, {-1.2, -2.8, 3.4}),  // to the test hall
        passage({3.4, kFloor, 1}, {4.4, -2.9, 3.4}),    // to the refinery

        passage({-5, -3.4, 7.1}, {-3, -2.4, 8.1}),
        {{-11.4, kFloor, 4.4}, {-5, -1.2, 10.8}, plates, brick(0x7080b0, 0x505068).tiled(0.9), roofing},

        passage({5, -3.4, 7.3}, {8.4, -2.4, 8.3}),
        chamber(6, 9.4, kTubeColours[0]),
        chamber(2.4, 5.6, kTubeColours[1]),
        chamber(-1.2, 2, kTubeColours[2]),
        chamber(-3.6, -1.6, kBrass),
        passage({9.6, -3.2, 5.6}, {10.4, -2.4, 6}),
        passage({9.6, -3.2, 2}, {10.4, -2.4, 2.4}),
        passage({9.6, -3.2, -1.6}, {10.4, -2.4, -1.2}),

        passage({1.32, -2.2, 2}, {2.1, -1.4, 3.4}),
        {{-1.5, kHiveFloor, -5.5}, {5.5, 0.8, 2}, plates, comb, roofing},
        passage({1.6, -1.4, -6.3}, {2.4, -0.6, -5.5}),
        {{0.6, -1.8, -8.4}, {3.4, 0, -6.3}, hazard().tiled(0.7), plates, roofing},
    }));
}

// The picture is named after the first three letters of the words, so two signs with different
// words must not begin with the same three. The board's 128 by 32 pixels match the panel's 0.9 by
// 0.225, which keeps the letters undistorted.
Mesh sign(const std::string& words) {
    Image board(128, 32, 0x28343c);
    board.rect({0.02, 0.08}, {0.98, 0.92}, kBrass, 0.15).rect({0.035, 0.14}, {0.965, 0.86}, 0x28343c, 0.1);
    board.text(words, {0.5, 0.5}, 0.44, 0xffe8a8, {.maxWidth = 0.86});
    return panel(0.9, 0.225, picture("works_" + words.substr(0, 3), board).glowing()).at(0, 0, 0.02);
}

// Round an opening whose sill is at the origin.
Mesh doorFrame(float width, float height) {
    const Paint paint = hazard().tiled(0.25);
    // The posts stand beside the opening, not in it: for a width of 1 a post's middle is at 0.54
    // and its inner edge at 0.5. The lintel is 0.16 wider than the opening, to cover both posts.
    return box(0.08, height, 0.06, paint).at(width / 2 + 0.04f, 0, 0).paired() +
           box(width + 0.16f, 0.08, 0.06, paint).up(height);
}

// It faces +z and must be turned to look into the room before it is placed. The sign's middle is
// 0.24 above the opening, which leaves its lower edge about 0.05 clear of the lintel.
Mesh gate(float width, float height, const std::string& words) {
    return doorFrame(width, height) + sign(words).up(height + 0.24f) + lamp(kLamplight, 1.6).at(0, height, 0.5);
}

// The origin is the point it hangs from, so it is placed at the height of a ceiling or beam. The
// rod ends inside the shade, and the bulb reaches out below it.
Mesh hangingLamp(float drop, Colour light = kLamplight, float reach = 3) {
    return rod({0, 0, 0}, {0, -drop, 0}, 0.01, kIron, 3) + cone(0.16, 0.1, kVerdigris, 8).up(-drop - 0.08f) +
           sphere(0.06, glow(light, reach), 5).up(-drop - 0.11f);
}

Mesh flask(int colour) { return lathe({{0.02, 0}, {0.04, 0.02}, {0.012, 0.07}, {0.012, 0.11}}, glow(colour, 0.6), 6); }

// It stands on the floor, and its dome covers its top.
Mesh boiler(float radius, float height) {
    // The side is an open tube, with neither bottom nor lid. The fire faces +z and sits 0.005
    // outside the radius so that the side does not hide it; turning the boiler turns the fire
    // towards the room.
    return lathe({{radius, 0}, {radius, height}}, metal(kCopper).tiled(0.5), 10) +
           dome(radius, kCopper, 10).up(height) + cylinder(radius + 0.015f, 0.06, kBrass, 10).up(0.7f * height) +
           disk(0.3f * radius, glow(0xffa040, 1.3), 8).pitched(90).at(0, 0.3f * height, radius + 0.005f);
}

Mesh laboratory() {
    // The bench is put together at the origin, with everything on it raised by its height of 0.17,
    // and moved into the room as one at the end.
    Mesh bench = table(1.1, 0.17, 0.4) + cylinder(0.015, 0.06, kBrass, 6).up(0.17);
    bench += (flask(kBrew).at(-0.35, 0, 0.05) + flask(0xff70c0).at(0.2, 0, -0.08) + flask(0x70c8ff).at(0.4, 0, 0.06))
                 .up(0.17);

    Image slate(128, 64, 0x2c4840);
    slate.text("TO DO", {0.5, 0.2}, 0.16, kBone).text("SWITCH IT OFF!", {0.5, 0.62}, 0.2, 0xffe090, {.maxWidth = 0.9});
    // The slate lies 0.002 in front of the board, whose face is 0.01 from its middle, so that the
    // two do not flicker through each other.
    const Mesh blackboard =
        box(0.96, 0.52, 0.02, wood()) + panel(0.9, 0.46, picture("works_slate", slate)).at(0, 0.26, 0.012);

    return bench.at(1.5, kFloor, 15.275) + blackboard.at(0.3, -3.6, 13.22) + doorFrame(1, 0.9).at(1.5, kFloor, 13.2) +
           bookshelf(1.2, 0.7).turned(90).at(-0.22, kFloor, 14.9) +
           boiler(0.25, 0.6).turned(-45).at(2.9, kFloor, 13.6) +
           glowingWindow(0.5, 0.6, 0xffb890, 1.5).turned(-90).row(2, {0, 0, 1.1}).at(3.29, -3.4, 14.7) +
           hangingLamp(0.25).atEach({{0.7, -2.5, 14.5}, {2.2, -2.5, 16}});
}

// The half-made monster sits up to its chest in the brew.
Mesh monsterVat() {
    // The cut is made in the figure's own height, before it is lowered by 0.1. It therefore ends
    // at 0.6, just under the brew at 0.62; lowering the brew or raising the monster would show the
    // open cut.
    const Mesh monster = biped({.height = 2.1,
                                .girth = 1.4,
                                .skin = 0x88b878,
                                .shirt = metal(0x786898),
                                .trim = kCopper,
                                .head = Head::Beast,
                                .eyes = 0xffe040,
                                .hat = Hat::Horns,
                                .hatPaint = kIron})
                             .mesh()
                             .where([](const Vec& p) { return p.y > 0.7f; });  // the brew hides what is lower
    const Mesh feed = tube(curve({{0.9, 0.5, 0}, {1.15, 1.2, 0}, {1, 2.4, 0}, {0.3, 2.9, 0}}, 5), 0.05, kCopper);
    // The wall's top comes to 0.6, where the hoop sits. The brew's edge at 0.96 ends within the
    // hoop, which spans 0.94 to 1.06, so no gap shows. The funnel ends at 2.8 + 0.7 = 3.5, which
    // is the height of the hall.
    return lathe({{1, 0}, {1, 1.3}}, metal(kVerdigris).tiled(0.6), 14).up(-0.7) + hoop(1, 0.06, kBrass, 14).up(0.6) +
           disk(0.96, water(0x30a040, kBrew).glowing(2.6), 14).up(0.62) + monster.up(-0.1) + feed.turned(45).ring(4) +
           taper(0.55, 0.25, 0.7, metal(kCopper), 10).up(2.8) + lamp(kBrew, 2.5).at(0, 1.4, 1.2);
}

Mesh ladderRods() {
    return box(0.2, 0.3, 0.2, metal(kIron)) + rod({0.02, 0.3, 0}, {0.135, 0.84, 0}, 0.008, kBrass, 4).paired() +
           lamp(0x9090ff, 1.2).up(0.6);
}

Mesh machineHall() {
    Mesh hall = monsterVat().at(kVat) + ladderRods().atEach({{-0.1, kFloor, 8.9}, {2.1, kFloor, 8.9}});
    // Each gate repeats its passage's numbers: the laboratory's runs from x = 1 to 2 and from -3.9
    // up to -3, so its gate is 1 wide and 0.9 high, at x = 1.5. Gates in the +z wall turn by 180,
    // those in the side walls by 90 or -90.
    hall += gate(1, 0.9, "LABORATORY").turned(180).at(1.5, kFloor, 12) +
            gate(1, 1, "DYNAMO").turned(90).at(-3, -3.4, 7.6) + gate(1, 1, "TUBES").turned(-90).at(5, -3.4, 7.8) +
            gate(1, 1.1, "TEST HALL").at(-1.7, kFloor, 3.4) + gate(1, 1, "REFINERY").at(3.9, kFloor, 3.4) +
            gate(0.78, 0.8, "HIVE").at(1.71, -2.2, 3.4);
    hall +=
        cylinder(0.07, 0.08, kIron, 8).pitched(90).atEach({{1.05, -1.6, 3.4}, {2.37, -1.6, 3.4}});  // the locks' lamps
    hall += cylinder(0.2, 0.7, metal(kIron), 8).atEach({{-2.6, kFloor, 10}, {4.6, kFloor, 10}});    // for the pistons
    hall += boiler(0.4, 1.3).turned(135).at(-2.4, kFloor, 11.4) + boiler(0.4, 1.3).turned(-135).at(4.4, kFloor, 11.4);
    // The beams cross the hall at z = 5.2 and 10.2, and the lamps below hang from them, so both
    // must move together.
    hall += beam({-3, -0.6, 0}, {5, -0.6, 0}, 0.14, kIron).atEach({{0, 0, 5.2}, {0, 0, 10.2}});
    hall += hangingLamp(0.9, kLamplight, 3.6)
                .atEach({{-1.4, -0.6, 5.2}, {3.4, -0.6, 5.2}, {-1.4, -0.6, 10.2}, {3.4, -0.6, 10.2}});

    // The row is laid out along x around 0 and then turned onto the side walls, where it is
    // centred on z = 7.7, the middle of the hall. The windows stand 0.01 off the walls to stay
    // visible.
    const Mesh windows = glowingWindow(0.7, 1, 0xffa888, 1.5).row(3, {2.6, 0, 0}).at(-2.6, -1.7, 0);
    hall += windows.turned(90).at(-2.99, 0, 7.7) + windows.turned(-90).at(4.99, 0, 7.7);
    hall += (crate(0.3) + crate(0.22).turned(25).up(0.3) + barrel(0.3).at(0.35, 0, 0.05))
                .atEach({{-2.7, kFloor, 4.6}, {0, kFloor, 3.7}});
    // These light the passages to the dynamo, the tubes and the hive, which have no hanging lamps
    // of their own.
    return hall + lamp(0xffb070, 1.6).atEach({{-4, -2.7, 7.6}, {6, -2.7, 7.8}, {7.6, -2.7, 7.8}, {1.7, -1.7, 2.4}});
}

Mesh dynamoHall() {
    const Vec foot{kDynamo.x, kFloor, kDynamo.z};
    const Mesh pole = taper(0.8, 0.3, 0.55, metal(kVerdigris), 10);
    // The 25 points span 25/24 of a turn, so they are 1/24 apart and the last falls on the first,
    // which closes the rail. The twelve posts stand under every second point.
    const Mesh track = tube(circle({}, kCourseRadius, 25, 0, 25.0f / 24), 0.012, glow(0x70d8ff), 3).up(0.8) +
                       rod({}, {0, 0.8, 0}, 0.015, kIron, 4).ring(12, kCourseRadius);
    // The upper pole is the lower one turned over and raised by 2.7, the height of the room. The
    // boilers are turned to face the middle before the ring is made, and the ring is then turned
    // into the corners: 3.95 out on the diagonal is 2.79 along each wall, which with the radius of
    // 0.28 stays within the room's 3.2.
    return (pole + pole.pitched(180).up(2.7) + cylinder(0.08, 2.7, kSteel, 6) + track).at(foot) +
           (boiler(0.28, 1.6).turned(180) + lamp(0x90b0ff, 3).at(0, 1.6, -0.8)).ring(4, 3.95).turned(45).at(foot) +
           doorFrame(1, 1).turned(-90).at(-5, -3.4, 7.6) + lamp(0x80c0ff, 3.2).at(kDynamo);
}

Mesh tubeWorks() {
    Mesh works = sign("LOCK").at(10, -2.3, -3.6) + hangingLamp(0.2).at(10, -1.7, -2.6);
    // The z at which each chamber begins, in the order of kTubeColours and of the chambers in
    // halls(). Each set below is built around its doorway with heights already those of the world,
    // so it is moved in x and z alone.
    const float doors[] = {6, 2.4, -1.2};
    for (int i = 0; i < 3; ++i) {
        const Mesh main = rod({0, 0, 0}, {0, 0, 3.2}, 0.07, kTubeColours[i]).row(2, {0, 0.22, 0});
        works +=
            (doorFrame(0.8, 0.8).up(-3.2) + hangingLamp(0.2, blend(kTubeColours[i], 0xffffff, 0.5)).at(0, -1.7, 1.6) +
             main.at(1.5, -3.7, 0) + boiler(0.2, 0.8).at(-1.25, kFloor, 0.3))
                .at(10, 0, doors[i]);
    }
    return works;
}

Mesh hive() {
    const Paint wax = scales(0xf0c060).tiled(0.4);
    // The pillar's 3.2 is the height from the hive's floor at -2.4 to its ceiling at 0.8.
    const Mesh pillar = lathe({{0.6, 0}, {0.3, 0.5}, {0.2, 1.6}, {0.3, 2.7}, {0.7, 3.2}}, wax, 8);
    const Mesh cell =
        cylinder(0.2, 0.06, kBrass, 6).pitched(90) + disk(0.15, glow(0xffb830, 1.6), 6).pitched(90).at(0, 0, 0.065);
    // The cells are laid out flat, facing +z, and the same group is turned onto both side walls.
    const Mesh cells = cell.atEach({{-2.2, 0, 0}, {-1.83, 0.21, 0}, {0, 0.5, 0}, {1.9, -0.9, 0}, {2.27, -0.69, 0}});
    return pillar.atEach({{0.2, kHiveFloor, -1.8}, {3.8, kHiveFloor, -1.8}}) + cells.turned(90).at(-1.5, -0.4, -1.8) +
           cells.turned(-90).at(5.5, -0.4, -1.8) + gate(0.8, 0.8, "POWER").at(2, -1.4, -5.5) +
           doorFrame(0.78, 0.8).at(1.71, -2.2, 2) +
           hangingLamp(0.7, 0xffd070, 4).atEach({{2, 0.8, 0}, {2, 0.8, -3.6}}) +
           hangingLamp(0.2, 0xff9080).at(2, 0, -7.4) + ladderRods().atEach({{1.2, -1.8, -8.1}, {2.8, -1.8, -8.1}});
}

}  // namespace

RECIPE(level12) {
    // The halls stay out of this step, which is meant for what stands in them. It takes the height
    // of the floor, so the hive, whose floor is higher, has a call of its own.
    const Mesh standing = (laboratory() + machineHall() + dynamoHall() + tubeWorks()).withoutUndersides(kFloor);
    disc.world("models/factory/level12.bsp", halls() + standing + hive().withoutUndersides(kHiveFloor), kWorksLight);

    disc.scatter(kPlacement, "grngem", line({1.5, -3.45, 13.6}, {1.5, -3.2, 10.6}, 8));
    // The vat's radius is 1, so a ring of 1.7 leaves 0.7 between its wall and the gems.
    disc.scatter(kPlacement, "redgem", circle({kVat.x, -2.2, kVat.z}, 1.7, 16));
    disc.scatter(kPlacement, "blugem", line({-2.6, -2.9, 7.6}, {-5, -2.9, 7.6}, 7));
    disc.scatter(kPlacement, "redgem", line({4.6, -2.9, 7.8}, {8.4, -2.9, 7.8}, 12));
    // One for each of the three coloured chambers.
    disc.scatter(kPlacement, "redgem", {{10.6, -3.2, 7}, {9.2, -2.3, 4}, {10.8, -2.3, 0.4}});
    disc.scatter(kPlacement, "yellgem", circle({2, -0.2, -1.8}, 1, 12));
    // The first two float over the hall's corner boilers, whose domes end 1.7 above the floor, 0.3
    // below the gems. The third is over a boiler in a corner of the dynamo hall.
    disc.scatter(kPlacement, "yellgem", {{-2.4, -1.9, 11.4}, {4.4, -1.9, 11.4}, {-10.9, -1.7, 4.9}});
    // It floats 2.45 above the floor, between the monster's head and the funnel at 2.8.
    disc.scatter(kPlacement, "yellgem", {{kVat.x, -1.45, kVat.z}});
}

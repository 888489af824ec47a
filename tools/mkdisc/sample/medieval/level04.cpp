// The snowy town: a square with the stocks, back lanes all round it, a belfry, and the castle beyond its frozen moat.
// Steps lead down to the sewer. All is built on y = 0 and then lowered to where the level keeps its rats; the town's
// music and its dogs and owls want the streets, and the moat too, above y = -0.633.

#include "mkdisc/sample/medieval/townscape.h"

using namespace kit;

namespace {

// Builds the snowy town as one mesh, lowers it by kGround, and saves the sewer's door frame, the
// drawbridge and its chains as models about their own origins. Shared constants fix the seams:
// kBank and kCastle bound the moat, while kMouthLow and kMouthHigh mark the hole that the
// snowfield leaves and the sewer's stairway fills. Gems are written in the unlowered space and get
// the same kGround, but they repeat the positions of houses and props by hand.
constexpr float kGround = -0.41;
// Written so that the floor comes to -3.5 once kGround is added; here it is -3.09.
constexpr float kSewerFloor = -3.5f - kGround;
constexpr float kAxis = -3.5;  // of the high street, the gate and the hall
constexpr float kBank = -1.8, kCastle = -2.9, kHallFront = -3.7, kHallBack = -7.6;
constexpr Vec kBelfry{-0.2, 0, 8.45};
constexpr float kBellFloor = 3.09, kArcade = 0.5;
constexpr Vec kMouthLow{-0.3, 0, 6}, kMouthHigh{0.75, 0, 6.8};  // the opening over the sewer's first three steps

// The level's fog is black and begins at the lens, so the light is baked bright.
constexpr Lighting kSnowlight{0xa0acdc, 0x8888b0, 0x505878, {-0.45, 0.75, 0.5}, 0.5f, 500};

Paint snow() { return earth(0xf4f8ff); }
Paint masonry() { return stone(0xb0b0c0); }

// In four parts, round the mouth of the sewer.
Mesh snowfield() {
    const auto field = [](Vec2 corner, Vec2 opposite) {
        return terrain(
            corner, opposite, 1, [](float, float) { return 0.0f; }, snow());
    };
    const float west = kMouthLow.x, east = kMouthHigh.x, north = kMouthLow.z, south = kMouthHigh.z;
    // The strips north and south of the hole span the full width, and the other two fill in beside
    // it, west of x = -0.3 and east of 0.75.
    return field({-10.6, kBank}, {3.8, north}) + field({-10.6, north}, {west, south}) +
           field({east, north}, {3.8, south}) + field({-10.6, south}, {3.8, 11});
}

Mesh ground() {
    const Outline outline{{-9.8, kCastle - 0.5f}, {3, kCastle - 0.5f}, {3.1, 4}, {2.6, 9}, {0.6, 10.2},
                          {-6.6, 10.2},           {-9.6, 8.4}};
    const Paint trodden = cobbles(0xc8c8dc).tiled(0.55);
    // The ice at -0.22 comes to -0.22 - 0.41 = -0.63 after lowering, a mere 0.003 above the -0.633
    // limit, so neither a deeper moat nor a lower kGround would fit. The cliff's north side is
    // filtered out to make room for the castle. The round square lies at 0.011 over the ends of
    // the lanes at 0.006, so that they do not flicker.
    return snowfield() + rooms({{{-10.6, -0.22, kCastle}, {3.8, 0, kBank}, water(0x78b0e0, 0xf0f8ff), masonry()}}) +
           cliffs(outline, -0.4, 4.2, rock(0xb8c4e0), 1.6).where([](Vec p) { return p.z > kCastle - 0.4f; }) +
           lane({{kAxis, 9.2}, {kAxis, 7}, {kAxis, 4.6}}, 0.006, 1.1, trodden) +
           lane({{kAxis, 1.4}, {kAxis, 0}, {kAxis, kBank}}, 0.006, 1.1, trodden) +
           disk(1.9, trodden, 12).divided(0.9).at(kAxis, 0.011, 3);
}

Mesh houses() {
    struct Plot {
        float x, z, yaw;
    };
    constexpr Plot kPlots[] = {{-5, 7.7, 90},   {-5, 6.2, 90},    {-2, 7.7, -90},   {-2, 6.2, -90},  {-6.5, 3.6, 90},
                               {-6.5, 2.2, 90}, {-0.5, 3.8, -90}, {-0.5, 2.3, -90}, {-5.3, 0.5, 0},  {-1.7, 0.5, 0},
                               {-9.2, 4.6, 90}, {-9.2, 1.8, 90},  {2.4, 5.6, -90},  {2.4, 2.4, -90}, {-7.4, 9, 160}};
    const Colour walls[] = {0xf8d8a0, 0xe8a090, 0xa8d0e0, 0xf0e8d8};
    Mesh mesh;
    int n = 0;
    // Wall colours are dealt out in list order, so a plot inserted in the middle recolours those
    // after it. Gems hang over several of these houses by their own copies of x and z.
    for (const Plot& plot : kPlots) mesh += townhouse(walls[n++ % 4], snow()).turned(plot.yaw).at(plot.x, 0, plot.z);
    return mesh;
}

Mesh snowyPine(float height) {
    // The snow caps are measured on a tree of height 1 and then scaled to fit.
    return pine(height) +
           (cone(0.17, 0.24, snow(), 7).turned(25).up(0.56) + cone(0.1, 0.22, snow(), 7).up(0.8)).scaled(height);
}

Mesh streets() {
    Mesh fir = pine(1.7) + cutout(star(5, 0.1, 0.045), 0.03, glow(0xffe070, 2.4)).up(1.76);
    const Colour baubles[] = {0xff6060, 0xffd860, 0x70c8ff};
    for (int n = 0; n < 18; ++n) {
        const float up = float(n) / 18;
        // Baubles wind up the tree while their circle narrows: n = 9 hangs at height 0.925, 0.33
        // from the trunk. The turn comes after the move outward, so it swings the bauble round the
        // trunk, and steps of 100 degrees give 18 different angles, 20 degrees apart.
        fir += crystal(0.03, 0.07, glow(baubles[n % 3]), 4)
                   .at(0, mix(0.35, 1.5, up), mix(0.52, 0.14, up))
                   .turned(float(n) * 100);
    }
    const Mesh snowman = sphere(0.13, snow(), 7).up(0.1) + sphere(0.085, snow(), 7).up(0.28) +
                         hat(Hat::Top, kInk, kGold, true).scaled(0.07).up(0.3) +
                         spike({0, 0.28, 0.07}, {0, 0.27, 0.16}, 0.016, 0xf08030, 4) +
                         sphere(0.012, kInk, 4).at(0.03, 0.31, 0.075).paired();
    // The braziers are paired while still centred on x = 0 and only then moved to kAxis, which
    // sets them at x = -4.1 and -2.9.
    return fir.at(-2.2, 0, 3.9) + snowman.turned(40).at(-4.7, 0, 4.5) +
           box(0.8, 0.06, 0.6, planks().tiled(0.4)).at(kAxis, 0, 2.4) +
           brazier(0.3, 2).at(0.6, 0, 2.4).paired().at(kAxis, 0, 0) +
           marketStall(0xc03848, 0xf0c060).turned(90).at(-5.3, 0, 2.9) +
           lampPost(0.72, kLamplight, 2.3)
               .atEach({{-4.2, 0, 6.9},
                        {-2.8, 0, 5.4},
                        {-4.3, 0, -1.4},
                        {-2.7, 0, -1.4},
                        {-8.5, 0, 3.2},
                        {-7, 0, 7.4},
                        {1.8, 0, 4},
                        {0.2, 0, 6.97},
                        {-7.2, 0, -1.5},
                        {0.4, 0, -1.5}}) +
           snowyPine(2).strewn(
               {{-9, 0, 7.6}, {-9.1, 0, -0.9}, {2.4, 0, -0.8}, {1.8, 0, 8.4}, {-5.6, 0, 9.5}, {-1.6, 0, 9.6}}) +
           barrel().atEach({{-8.6, 0, 6.7}, {-6.3, 0, 4.6}}) + bunting({-4.45, 1.05, 6.9}, {-2.55, 1.05, 6.9}, 12) +
           portalArch("VILLAGE", 0xe05040).turned(180).at(kAxis, 0, 9.3);
}

Mesh belfry() {
    const Mesh bell = lathe({{0, 0}, {0.13, 0}, {0.08, 0.1}, {0.06, 0.2}, {0, 0.24}}, kGold, 8);
    // Four legs 0.5 high leave a way through beneath. The shaft stops 0.08 short of kBellFloor, so
    // that the top of the snowy slab is the bell floor. The bell is 0.24 high and hangs at 0.46,
    // which brings it up to the roof at 0.7.
    return (box(0.12, kArcade, 0.12, masonry()).at(0.34, 0, 0.34).ring(4) +
            box(0.8, kBellFloor - 0.08f - kArcade, 0.8, masonry()).up(kArcade) +
            box(1, 0.08, 1, snow()).up(kBellFloor - 0.08f) +
            box(0.08, 0.7, 0.08, wood()).at(0.42, kBellFloor, 0.42).ring(4) +
            pyramid(1.2, 0.9, snow()).up(kBellFloor + 0.7f) + bell.up(kBellFloor + 0.46f) +
            lamp(kLamplight, 1.6).up(kBellFloor + 0.3f) +
            glowingWindow(0.14, 0.26, 0xffd98a, 1.2).row(2, {0, 1, 0}).at(0, 1, 0.4).ring(4))
        .at(kBelfry);
}

// The drain runs west from the foot of the steps, far enough for the sewer's own tune, and ends in a cistern.
Mesh sewer() {
    constexpr int kSteps = 12;
    constexpr float kTread = 0.35, kHeadroom = 1, kCistern = -5.8;
    constexpr Colour kMarshLight = 0xb0f0a0;
    const Paint slime = stone(0x90a888), flags = cobbles(0x98a890);
    const float north = kMouthLow.z, south = kMouthHigh.z;

    // The stairway's side walls are one face a step, where the rooms would cut them at each neighbour's floor and roof.
    std::vector<Room> all;
    Piece sides{slime};
    float x = kMouthHigh.x;
    for (int step = 1; step <= kSteps; ++step, x -= kTread) {
        const float floor = kSewerFloor * float(step) / kSteps;
        // Step 3 has its floor at -0.77, so a headroom of 1 would rise above the ground and it
        // stays open; step 4, at -1.03, is the first with a roof. Three treads of 0.35 make the
        // 1.05 between kMouthLow and kMouthHigh, so tread, headroom and step count must be kept in
        // line with the opening.
        const bool roofed = floor + kHeadroom < 0;
        const float top = roofed ? floor + kHeadroom : 0;
        all.push_back({{x - kTread, floor, north}, {x, top, south}, flags, slime, roofed ? slime : kOpen});
        // The corners run in opposite directions on the two walls, so that both face into the
        // stairway.
        sides.addFace({{x - kTread, floor, north}, {x, floor, north}, {x, top, north}, {x - kTread, top, north}},
                      tileOf(slime, 1));
        sides.addFace({{x, floor, south}, {x - kTread, floor, south}, {x - kTread, top, south}, {x, top, south}},
                      tileOf(slime, 1));
    }
    const float foot = x;
    // Picks out the side walls that rooms makes for the steps, which the quads in sides replace.
    // The limit at foot spares the drain, whose walls lie in the same two planes.
    const auto isStairSide = [&](Vec p) {
        return (std::abs(p.z - north) < 0.001f || std::abs(p.z - south) < 0.001f) && p.x > foot + 0.001f &&
               p.x < kMouthHigh.x;
    };
    all.push_back(
        {{kCistern, kSewerFloor, north}, {x, kSewerFloor + kHeadroom, south}, water(0x406848, 0x90c080), slime, slime});
    all.push_back({{-9, kSewerFloor, 4.3}, {kCistern, kSewerFloor + 1.4f, 7.1}, flags, slime, slime});

    const Vec rim{0.07, 0, 0.07};
    // The cutter reaches 1 beyond the opening above and below, so the carved block becomes a kerb
    // 0.07 wide and 0.16 high with nothing across the hole.
    return rooms(all).where([&](Vec p) { return !isStairSide(p); }) + Mesh{{sides}} +
           carved(kMouthLow - rim, kMouthHigh + rim + kAxisY * 0.16f, masonry(),
                  {{kMouthLow - kAxisY, kMouthHigh + kAxisY}}) +
           lantern(0.12, kMarshLight, 1.9)
               .atEach({{-1.2, -0.95, north + 0.07f}, {-2.9, -2.2, north + 0.07f}, {-4.8, -2.4, north + 0.07f}}) +
           brazier(0.3, 2.4).atEach({{-8.6, kSewerFloor, 4.7}, {-7.2, kSewerFloor, 6.8}});
}

// An iron door frame for the steps. Its sides reach into the walls, so that nobody can slip past it unnoticed.
Mesh sewerFrame() {
    // The stairway is 0.8 wide, so its walls are 0.4 from the middle; the posts run from 0.37 to
    // 0.5.
    return block({0.37, -0.37, -0.02}, {0.5, 0.37, 0.02}, kIron).paired() +
           block({-0.37, 0.33, -0.02}, {0.37, 0.37, 0.02}, kIron);
}

Mesh castle() {
    const Paint royal = cloth(0xc03048);
    // The first room is as wide as the moat and gives only its north wall, which from the bank is
    // the castle's front. The filter keeps that plane and what lies north of it, the gateway and
    // hall. The whole castle is built round x = 0, as paired needs, and moves to kAxis at the end.
    const Mesh front = rooms({{{-7.1, 0, kCastle}, {7.3, 4.4, kBank}, kOpen, masonry()},
                              {{-0.4, 0, kHallFront}, {0.4, 1.1, kCastle}, cobbles(), masonry(), masonry()},
                              {{-1.6, 0, kHallBack},
                               {1.6, 1.8, kHallFront},
                               checks(0xf0e0c8, 0x886068).tiled(0.8),
                               stone(0xe0c098),
                               planks()}})
                           .where([](Vec p) { return p.z < kCastle + 0.001f; });
    // The towers start at -0.3, below the ice at -0.22, because they stand out into the moat.
    const Mesh gate =
        tower(0.45, 2.3, masonry(), snow()).at(1.15, -0.3, kCastle).paired() +
        banner(0.3, 0.7, royal).at(1.15, 1.1, kCastle + 0.5f).paired() +
        tower(0.5, 2.9, masonry(), snow()).at(4.2, -0.3, kCastle).paired() +
        glowingWindow(0.22, 0.4, 0xffd98a, 1.4).atEach({{0, 1.6, kCastle}, {2.6, 1.3, kCastle}, {-2.6, 1.3, kCastle}});
    const Mesh throne =
        box(1.2, 0.06, 0.9, royal) + box(0.26, 0.12, 0.2, kGold).at(0, 0.06, -0.25) +
        cutout({{-0.15, 0}, {0.15, 0}, {0.17, 0.42}, {0, 0.56}, {-0.17, 0.42}}, 0.04, kGold).at(0, 0.06, -0.36);
    // The bars keep the hero further from the spare key than he can reach.
    const Mesh cage = cylinder(0.22, 0.14, stone().tiled(0.3)) +
                      tube({{0, 0.14, 0.2}, {0, 0.56, 0.2}}, 0.006, kGold, 3).ring(14) +
                      cone(0.23, 0.14, kGold).up(0.56);
    const Mesh hall = throne.at(0, 0, -7) + box(0.6, 0.006, 2.8, diamonds()).at(0, 0, -5.15) +
                      column(0.09, 1.8, stone(0xf0e0c8)).row(2, {0, 0, -1.4}).at(0.9, 0, -4.5).paired() +
                      brazier(0.34, 2.4).at(0.75, 0, -6.6).paired() + lantern(0.2, kLamplight, 2.4).at(0, 1.3, -4.8) +
                      banner(0.4, 1, royal).at(0.6, 1.6, kHallBack + 0.02f).paired() + cage.at(1.25, 0, -7.2);
    return (front + gate + hall).at(kAxis, 0, 0);
}

// All three lie as they do when the bridge is down, with its hinge at the origin.
void drawbridge(Disc& disc) {
    const Lighting lamplit = unshadowed({0xc8c0c8, 0xc0b0a8, 0x302820});
    // The deck is 1.25 long against a moat of 1.1, leaving 0.15 to spare. The iron bands stick out
    // a little above, below and beside the planks, or they would be hidden inside them.
    disc.scenery("models/medieval/drawbridge.dff",
                 (block({-0.46, -0.04, 0}, {0.46, 0.01, 1.25}, planks()) +
                  block({-0.47, -0.046, 0.2}, {0.47, 0.016, 0.27}, kIron).row(2, {0, 0, 0.75}))
                     .divided(0.3),
                 lamplit);
    const Mesh links = chain({0.36, 0, 1.15}, {0.36, 1.05, -0.05}, 0.09);
    disc.scenery("models/medieval/chain0.dff", links, lamplit);
    disc.scenery("models/medieval/chain1.dff", links.mirrored(), lamplit);
}

void gems(Disc& disc) {
    const auto scatter = [&](const std::string& type, Path places) {
        // The world mesh gets the same shift. Over the ice, -0.1 becomes -0.51, which is still
        // 0.12 above it.
        for (Vec& place : places) place.y += kGround;
        disc.scatter("scriptC/level04/place.tom", type, places);
    };
    scatter("grngem", line({kAxis, 0.3, 7}, {kAxis, 0.3, 3.6}, 7));
    scatter(
        "grngem",
        curve(
            {{-4.6, 0.3, 5}, {-6.6, 0.3, 5.2}, {-7.9, 0.3, 4}, {-7.9, 0.3, 0.4}, {-6.5, 0.3, -0.9}, {-4.4, 0.3, -0.7}},
            16));
    scatter("grngem",
            curve({{-2.4, 0.3, 5}, {-0.4, 0.3, 5.2}, {1, 0.3, 4}, {1, 0.3, 0.4}, {-0.5, 0.3, -0.9}, {-2.6, 0.3, -0.7}},
                  16));
    // Winds twice round the belfry, climbing 2.6 from 0.4, so it stays below the bell floor at
    // 3.09. The radius of 0.85 clears the slab's corners, 0.71 from the axis.
    scatter("blugem", circle(kBelfry + kAxisY * 0.4f, 0.85, 18, 2.6, 2));
    scatter("blugem", line({-6.9, -0.1, -2.1}, {-0.1, -0.1, -2.1}, 12));
    scatter("redgem", circle({kAxis, 1.5, 3}, 1.9, 10));
    scatter("redgem", line({kAxis, 0.4, -3.3}, {kAxis, 0.4, -5.4}, 4));
    scatter("redgem", {{-5, 1.9, 7.7}, {-5, 1.9, 6.2}, {-2, 1.9, 7.7}, {-2, 1.9, 6.2}});
    // The first hangs over the decorated tree in the square, the others over houses in kPlots.
    scatter("yellgem",
            {{-2.2, 2.05, 3.9}, {-9.2, 1.9, 4.6}, {-9.2, 1.9, 1.8}, {2.4, 1.9, 5.6}, {2.4, 1.9, 2.4}, {-7.4, 1.9, 9}});
}

}  // namespace

RECIPE(level04) {
    const Mesh town = (ground() + houses() + streets() + belfry() + sewer() + castle()).withoutUndersides();
    disc.world("models/medieval/level04.bsp", town.up(kGround), kSnowlight);
    disc.model("models/medieval/sewerframe.dff", sewerFrame());
    drawbridge(disc);
    gems(disc);
}

// The ghost ship, sailing through a golden sky: a deck, and under it the hold, the orlop and the captain's cabin.
// It is built along x = 0, bow towards +z, and then moved to where the game expects it.

#include "mkdisc/kit.h"

using namespace kit;

namespace {

constexpr Vec kBerth{-3.6, 0, 0};
// Heights of the floors: the open decks first, then the three levels below. The rooms, lamps and
// stands are placed from these, but the hull's lower strakes and the gems have heights of their
// own.
constexpr float kDeck = -3.6, kPoop = -3.1, kHold = -4.37, kOrlop = -5.1, kCabin = -6.1;
constexpr float kStern = -4.6, kPoopFront = -3.2, kMainmast = 0.8, kMizzen = -2.3;
constexpr int kGhostLight = 0x90ffc8;

Paint timber() { return wood(0x58402c); }
Paint decking() { return planks(0xb89c68); }
Paint hullPlanks() { return planks(0x487068); }

// How much of its full beam the hull has at z. It keeps all of it round the hatch, which shuts on anyone lower than
// itself and nearer than 1.4.
float beamAt(float z) { return z <= 3.6f ? 1.0f : std::sqrt(std::max(0.0f, 1 - (z - 3.6f) / 2.4f)); }

// Where the hull's sides are divided, closer together where the bow curves. The first has to be
// the stern, where the flat end joins on, and the last 6, where the beam is 0 and both sides meet.
constexpr float kStations[] = {kStern, -3.2, -1.8, -0.4, 1, 2.4, 3.6, 4.4, 5.2, 5.7, 6};

Mesh hull() {
    struct Strake {
        float halfBeam;
        float y;
        Paint paint;  // down to the next
    };
    // From the rail down to the keel. The last entry only closes the one above it, so its paint is
    // not used.
    const Strake strakes[] = {{1.5, kDeck + 0.18f, cloth(0x8c3048)},
                              {1.55, kDeck - 0.05f, kBrass},
                              {1.56, kDeck - 0.12f, hullPlanks()},
                              {1.6, -4.5, kBrass},
                              {1.6, -4.57, hullPlanks()},
                              {1.5, -5.4, planks(0x385058)},
                              {1.2, -6.2, timber()},
                              {0, -6.6, kOpen}};
    const auto point = [](const Strake& strake, float z) {
        // Draws the stem back as it goes down. At z = 6 the keel, 3 below the deck, moves aft by
        // 2.4 * 3 * 0.22, about 1.6, while the rail, which is above the deck, comes slightly
        // forward. Up to z = 3.6 nothing shifts, so the stern stays flat.
        const float rake = std::max(0.0f, z - 3.6f) * (kDeck - strake.y) * 0.22f;
        return Vec{strake.halfBeam * beamAt(z), strake.y, z - rake};
    };

    Mesh side;
    for (std::size_t row = 0; row + 1 < std::size(strakes); ++row) {
        const Strake &upper = strakes[row], &lower = strakes[row + 1];
        // Half of the flat stern, from the middle out to the side.
        Mesh band =
            face({{0, upper.y, kStern}, point(upper, kStern), point(lower, kStern), {0, lower.y, kStern}}, upper.paint);
        for (std::size_t i = 0; i + 1 < std::size(kStations); ++i) {
            const float aft = kStations[i], fore = kStations[i + 1];
            // Two triangles instead of one face of four corners, because round the bow the four do
            // not lie in one plane.
            band += face({point(upper, aft), point(upper, fore), point(lower, fore)}, upper.paint) +
                    face({point(upper, aft), point(lower, fore), point(lower, aft)}, upper.paint);
        }
        // The top strake rises 0.18 above the deck as a bulwark, so it is also seen from on board.
        side += row == 0 ? band.twoSided() : band;
    }
    // Only the half with positive x was built; this adds its mirror image.
    return side.paired();
}

Mesh deck() {
    // Half of the foredeck, following the hull's curve. 1.54 is the hull's own half beam at deck
    // height: 1.5 at the rail plus 0.18 / 0.23 of the 0.05 it gains by the next strake.
    Outline bow{{1.54, 3.6}};
    for (const float z : {4.4f, 5.2f, 5.7f}) bow.push_back({1.54f * beamAt(z), z});
    bow.insert(bow.end(), {{0, 6}, {0, 3.6}});

    // The hatch, 0.6 square, is cut through both the coaming and the deck by a box far taller than
    // either. It must stay in line with the shaft in belowDeck(), which comes up to the underside
    // of the planks here.
    const Mesh coaming =
        carved({-0.36, kDeck, 2.04}, {0.36, kDeck + 0.06f, 2.76}, hazard(), {{{-0.3, -9, 2.1}, {0.3, 0, 2.7}}});
    // Raised by 0.004 so that it does not flicker against the planks.
    const Mesh skylight = panel(0.4, 0.4, lattice(kGhostLight).glowing()).pitched(-90).at(0, kDeck + 0.004f, -0.9);
    return carved({-1.54, kDeck - 0.04f, kStern + 0.02f}, {1.54, kDeck, 3.6}, decking(),
                  {{{-0.3, -9, 2.1}, {0.3, 0, 2.7}}}) +
           prism(bow, 0.04, decking()).up(kDeck - 0.04f).paired() + coaming + skylight +
           spike({0, kDeck + 0.1f, 5.6}, {0, kDeck + 0.7f, 7.4}, 0.07, timber());
}

Mesh poop() {
    const Mesh windows = glowingWindow(0.3, 0.26, kGhostLight, 0.9).row(3, {0.9, 0, 0}).at(-0.9, kDeck + 0.12f, 0);
    // The front rail starts at x = 0.5, which with its mirror image leaves an opening one unit
    // wide in the middle.
    const Mesh rail = fence({{0.5, kPoop, kPoopFront - 0.04f},
                             {1.46, kPoop, kPoopFront - 0.04f},
                             {1.46, kPoop, kStern + 0.04f},
                             {0, kPoop, kStern + 0.04f}},
                            0.16, timber());
    return block({-1.52, kDeck, kStern - 0.02f}, {1.52, kPoop - 0.03f, kPoopFront}, planks(0x8c3048)) +
           block({-1.56, kPoop - 0.03f, kStern - 0.06f}, {1.56, kPoop, kPoopFront + 0.05f}, decking()) + rail.paired() +
           windows.at(0, 0, kPoopFront) + windows.turned(180).at(0, 0, kStern - 0.02f) +
           lampPost(0.5, kGhostLight).at(1.3, kPoop, -4.4).paired() +
           box(0.04, 0.14, 0.03, timber()).at(0, kPoop, -3.49);
}

Mesh mast(float z, float height) {
    // The crow's nest hangs 1.15 below the masthead, and the shrouds run up to it from the top of
    // the bulwark at 1.5 to either side.
    const float top = kDeck + height, nest = top - 1.15f;
    Mesh shrouds;
    for (const float spread : {0.25f, 0.6f})
        shrouds += rod({1.5, kDeck + 0.18f, z + spread}, {0.2, nest, z}, 0.007, kInk, 3);
    return taper(0.09, 0.04, height, timber(), 8).at(0, kDeck, z) + shrouds.paired() +
           (cylinder(0.36, 0.04, decking()) + lamp(kLamplight, 1).up(0.4)).at(0, nest, z + 0.1f);
}

// Where the powder kegs stand, so that they catch the eye.
Mesh kegStands() {
    const Mesh stand = lathe({{0.09, 0}, {0.09, 0.12}, {0, 0.12}}, timber(), 6) +  // it stands on the deck
                       torus(0.09, 0.012, glow(0xffb040, 0.7), 8, 3).up(0.12);
    // The last two stand in the crow's nests. Their heights follow from the masts: 3.6 - 1.15 +
    // 0.04 for the nest's floor is 2.49, and 3 - 1.15 + 0.04 is 1.89. If a mast changes height in
    // the recipe, these have to change with it.
    return stand.atEach({{1.1, kDeck, 3.3},
                         {-1.1, kDeck, 1.4},
                         {1.1, kDeck, -0.2},
                         {-1.1, kDeck, -2.7},
                         {0, kDeck, 5},
                         {0, kPoop, -4.25},
                         {0, kDeck + 2.49f, kMainmast + 0.28f},
                         {0, kDeck + 1.89f, kMizzen + 0.28f}});
}

Mesh gunPorts() {
    const Mesh port =
        panel(0.3, 0.3, kInk).turned(90).at(1.61, -4.15, 0) + block({1.3, -4.34, -0.2}, {1.85, -4.3, 0.2}, timber());
    // Two ports on one side and one on the other, set between them.
    return port.atEach({{0, 0, 0.4}, {0, 0, -1.6}}) + port.mirrored().at(0, 0, -0.6);
}

Mesh belowDeck() {
    const Paint boards = planks(0x8c7050), walls = planks(0x5c7068), beams = timber();
    // The way down runs to and fro: in by the hatch near the bow, aft through the hold, down to
    // the orlop, forward through its door, and down again to the cabin. Each shaft or doorway
    // begins exactly where one room ends and stops where the next begins, so moving a room means
    // moving its neighbours' edges too. All must also fit in the hull, which at the cabin's floor
    // is about 1.24 to a side against the room's 1.1.
    const Mesh spaces = joinedFaces(rooms({
        {{-1.3, kHold, -4.2}, {1.3, kHold + 0.7f, 3.2}, boards, walls, beams},
        {{-0.3, kHold + 0.7f, 2.1}, {0.3, kDeck - 0.04f, 2.7}, kOpen, beams},
        {{-0.35, kHold - 0.08f, -3.85}, {0.35, kHold, -3.15}, kOpen, beams},
        {{-1.2, kOrlop, -4}, {1.2, kHold - 0.08f, 0.45}, boards, planks(0x506080), beams},
        {{-0.3, kOrlop, 0.45}, {0.3, kOrlop + 0.55f, 0.55}, boards, beams, beams},
        {{-1.2, kOrlop, 0.55}, {1.2, kHold - 0.08f, 2.6}, boards, planks(0x506080), beams},
        {{-0.35, kOrlop - 0.08f, 1.45}, {0.35, kOrlop, 2.15}, kOpen, beams},
        {{-1.1, kCabin, -2.2}, {1.1, kOrlop - 0.08f, 2.4}, checks(0xc8b080, 0x584030), diamonds(), beams},
    }));
    const Mesh rib = box(0.08, 0.7, 0.1, beams).at(1.27, kHold, 0);
    const Mesh hoard = dome(0.3, earth(kGold)).scaled(1, 0.5, 1).at(0.75, kCabin, -1.85);
    return spaces + rib.paired().row(5, {0, 0, -1.1}).at(0, 0, 2.6) +
           lantern(0.12, kGhostLight, 1.9).row(4, {0, 0, -1.9}).at(1.15, kHold + 0.45f, 2.1).paired() +
           lantern(0.12, kLamplight, 1.9).row(3, {0, 0, -2.4}).at(1.08, kOrlop + 0.42f, 1.8).paired() +
           lantern(0.14, kLamplight, 2.1).row(2, {0, 0, -2.4}).at(0.98, kCabin + 0.6f, 1.4).paired() + hoard.paired() +
           glowingWindow(0.8, 0.45, kGhostLight, 1.2).at(0, kCabin + 0.3f, -2.2) +
           crate(0.26).strewn({{-0.95, kHold, 2.9}, {0.95, kOrlop, -3.6}, {-0.9, kOrlop, -1.2}, {0.9, kOrlop, 2.3}});
}

// They also stretch the world's box, outside which no shot lives.
Mesh skyRocks() {
    // The cone is turned point down, and the disc of earth covers its flat side, on which the lamp
    // stands.
    const Mesh islet = cone(0.7, 1.2, rock(0xa08c70), 7).pitched(180).rough(0.12) + cylinder(0.68, 0.05, earth(), 7) +
                       lampPost(0.8, kGhostLight).up(0.05);
    return islet.strewn({{-8.5, -5.5, 11}, {8, -2, 7}, {7.5, -7, -11}, {-8, -1.5, -6}});
}

}  // namespace

RECIPE(level07) {
    const Lighting afterglow{0x8c8c88, 0x8c7c58, 0x9c8050, {0.6, 0.6, 0.5}, 0.55f, 1000};
    const Mesh ship = hull() + deck() + poop() + mast(kMainmast, 3.6) + mast(kMizzen, 3) + kegStands() + gunPorts() +
                      belowDeck() + skyRocks();
    // Everything up to here is laid out about x = 0 and moved once, as a whole. The gems are not
    // part of the mesh, so each position below adds kBerth itself.
    disc.world("models/spirit/ship/ship.bsp", ship.at(kBerth), afterglow);

    const std::string script = "scriptC/level07/place.tom";
    // A ring round the mainmast, 0.7 above the deck.
    disc.scatter(script, "grngem", circle(kBerth + Vec{0, -2.9, kMainmast}, 0.45, 6, 0.9));
    // These climb along the bowsprit, about 0.27 above it at both ends.
    disc.scatter(script, "blugem", line(kBerth + Vec{0, -3.1, 6}, kBerth + Vec{0, -2.7, 7.2}, 3));
    // In the after part of the orlop, 0.3 above its floor.
    disc.scatter(script, "redgem", line(kBerth + Vec{-0.6, -4.8, -1}, kBerth + Vec{-0.6, -4.8, -3}, 3));
    // Out in the open air, 0.7 behind the stern and level with the cabin.
    disc.scatter(script, "yellgem", {kBerth + Vec{0, -5.6, -5.3}});
}

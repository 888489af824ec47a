// The big top: a ring with a tightrope and a trampoline, a full house, and the ring master with his hoops.

#include "mkdisc/sample/carnival/figures.h"
#include "mkdisc/sample/carnival/marquee.h"
#include "mkdisc/sample/cast/faces.h"

using namespace kit;

namespace {

// Heights in the meshes are above the ring's floor, and the finished world is then lowered by 1.5.
// Gems are placed in the lowered world, so one at y = -1.1 is 0.4 above the floor.
constexpr float kFloor = -1.5, kReach = 7.4, kRopeHeight = 1.3, kClothHeight = 0.25;
constexpr int kRed = 0xd03840, kCream = 0xf8ecd0, kBlue = 0x3058b8;
constexpr Lighting kFootlights{0xa8a0a0, 0xb0a090, 0x403828, {0.55, 0.7, 0.45}, 0, 700};

Paint audience(int seed) {
    const Colour coats[] = {0xe05050, 0x50a0e0, 0xf0c040, 0x60c070, 0xb070d0, 0xf08840};
    const Colour skins[] = {kSkin, 0xc88c64, 0x8c5c3c}, hair[] = {0x403028, 0xd8a040, 0xa04820, 0xd0d0d8};
    constexpr int kSeats = 12;
    Image row(512, 64);
    for (int seat = 0; seat < kSeats; ++seat) {
        // Picks an index from 0 to of - 1: the factor of 0.999 keeps a chance of 1 from reaching
        // past the end, as 0.999 * 6 = 5.994 gives 5. Each trait has a draw of its own so that
        // coat, skin and hair don't go together, and the same seed repeats the same row.
        const auto pick = [&](int of, int draw) { return int(chance(seed, seat, draw) * 0.999f * float(of)); };
        const float u = (float(seat) + 0.5f) / kSeats, v = 0.28f + 0.18f * chance(seed, seat, 9);
        const Colour coat = coats[pick(6, 0)], skin = skins[pick(3, 1)];
        // About one guest in three waves. The arm is painted before the body, which covers its
        // lower end.
        if (pick(3, 2) == 0)
            row.stroke({{u + 0.02f, v + 0.4f}, {u + 0.034f, v}}, 0.1, coat).dot({u + 0.034f, v - 0.05f}, 0.06, skin);
        // Later shapes cover earlier ones: the hair goes on before the face, which leaves a rim of
        // it on top, and the eyes and mouth come last. The coat runs off the foot of the picture
        // at 1.3, so no gap shows under it.
        row.rect({u - 0.029f, v + 0.17f}, {u + 0.029f, 1.3}, coat, 0.15)
            .dot({u, v - 0.04f}, 0.19, hair[pick(4, 3)])
            .dot({u, v + 0.03f}, 0.165, skin)
            .dot({u - 0.008f, v}, 0.025, kInk)
            .dot({u + 0.008f, v}, 0.025, kInk)
            .dot({u, v + 0.11f}, 0.035, 0x903038);
    }
    return picture("audience" + std::to_string(seed), row);
}

// Three tiers along every wall but the doorway's.
Mesh stands() {
    // The tangent of 11.25 degrees, half of one of 16 sides. At 5.9 from the middle half a side is
    // 1.17.
    constexpr float kSpread = 0.1989f;  // half a side, for each unit from the middle
    const Paint rows[] = {audience(0), audience(1), audience(2)};
    Mesh all;
    // Side 0 is the doorway's and gets no seats; side n is built towards +z and turned by n times
    // 22.5 degrees.
    for (int side = 1; side < 16; ++side) {
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers start at 5.9, 6.4 and 6.9 and rise to 0.3, 0.6 and 0.9. The back of the
            // last is at 7.4, which is kReach, so a change to the tent's size must be matched
            // here.
            const float front = 5.9f + 0.5f * float(tier), back = front + 0.5f, top = 0.3f * float(tier + 1);
            const Outline plan{
                {-front * kSpread, front}, {front * kSpread, front}, {back * kSpread, back}, {-back * kSpread, back}};
            // Only the top and front show: the rest stands on the floor, against the tier behind or the wall, or
            // against the next side's, but at the ends by the doorway.
            const bool end = side == 1 || side == 15;
            const Mesh bench =
                prism(plan, top, tier == 0 ? starry(kBlue, kGold).tiled(0.8) : planks(0x8c4838)).where([=](Vec p) {
                    // A bench's end lies on x = kSpread * z, so it fails the last test by the
                    // margin of 0.001: halfway along the first tier, at z = 6.15, x is 1.2232
                    // against a limit of 1.2222.
                    return p.y > 0.001f && p.z < back - 0.001f && (end || std::abs(p.x) < kSpread * p.z - 0.001f);
                });
            // As wide as the tier's front edge and turned to face the ring. Adding the side to the
            // tier gives neighbours different rows of guests.
            const Mesh people = panel(2 * front * kSpread, 0.3, rows[(side + tier) % 3]).turned(180);
            all += (bench + people.at(0, top + 0.15f, front + 0.2f)).turned(22.5f * float(side));
        }
    }
    return all;
}

Mesh ring() {
    // The kerb has no underside. The ground within reaches 2.56, just past the kerb's inner face
    // at 2.55, to leave no gap; the ground and the rug are raised a little so that they don't
    // share a plane with the floor.
    const Mesh kerb = lathe({{2.75, 0}, {2.75, 0.12}, {2.55, 0.12}, {2.55, 0}}, stripes(kRed, kCream).tiled(1.6), 24);
    return kerb.faceted() + disk(2.56, earth(0xe8c888), 24).divided(1.2).up(0.004) +
           rug(star(8, 2.1, 1.2), 0.008, cloth(kBlue).tiled(0.8)) + lamp(0xfff0d0, 4.5).up(2);
}

Mesh apparatus() {
    // The ten rungs go from 0.1 to 1.225, below the rope's height of 1.3. The ladder is at 1.44,
    // just clear of the platform's edge at 1.3 + 0.13 = 1.43.
    const Mesh ladder = (rod({0, 0, 0.07}, {0, kRopeHeight, 0.07}, 0.012, kSteel, 4).row(2, {0, 0, -0.14}) +
                         tube({{0, 0.1, -0.07}, {0, 0.1, 0.07}}, 0.008, kSteel, 3).row(10, {0, 0.125, 0}))
                            .at(-1.44, 0, 0);
    // The mast stops 0.03 short so that the top of the platform, not its underside, is level with
    // the rope.
    const Mesh mast = cylinder(0.035, kRopeHeight - 0.03f, stripes(kGold, kRed).tiled(0.2), 6) +
                      box(0.26, 0.03, 0.24, kRed).up(kRopeHeight - 0.03f);
    // One leg, repeated across z and then mirrored in x, gives the four corners of the frame.
    const Mesh rail = rod({-0.62, kClothHeight, 0.47}, {0.62, kClothHeight, 0.47}, 0.022, kGold).row(2, {0, 0, -0.94}) +
                      rod({0.62, kClothHeight, -0.47}, {0.62, kClothHeight, 0.47}, 0.022, kGold).paired() +
                      cylinder(0.02, kClothHeight, kIron, 5).at(0.62, 0, 0.47).row(2, {0, 0, -0.94}).paired();
    return ladder + mast.at(1.3, 0, 0).paired() + rail;
}

Mesh entrance() {
    Image sign(256, 64, 0x28184c);
    sign.text("THE BIG TOP", {0.5, 0.5}, 0.5, kGold, {.font = Font::Title, .maxWidth = 0.9});
    // The passage's width of 1.2 and height of 1.1 are the doorway's, which the level's recipe
    // gives to marquee() as numbers of its own; the two must agree. The carpet runs in through the
    // gap in the stands, and the sign is turned to face the ring.
    return rooms(
               {{{-0.6, 0, kReach}, {0.6, 1.1, 9.6}, diamonds(0xa02838).tiled(0.6), cloth(0x882c48), starry(0x28245c)},
                {{-0.6, 0, kReach - 0.2f}, {0.6, 1.1, kReach}}}) +
           block({-0.45, 0, 3.7}, {0.45, 0.006, kReach}, diamonds(0xa02838).tiled(0.6)).divided(1.3) +
           panel(1.6, 0.4, picture("bigtop_sign", sign).glowing()).turned(180).at(0, 1.5, kReach - 0.03f) +
           lantern().at(0.5, 0.7, 8.1).paired();
}

Mesh hoop(float thickness, const Paint& paint) { return torus(0.24, thickness, paint, 14).pitched(90); }

Rig ringMasterRig() {
    const Mesh whip =
        horn(curve({{0, -0.04, 0}, {0, 0.3, 0}, {0, 0.5, 0.14}, {0, 0.36, 0.34}}, 7), 0.016, 0.005, kInk, 4);
    Rig rig = coarseBiped({.height = 1,
                           .girth = 1.2,
                           .shirt = cloth(0xd82830),
                           .trousers = 0xf4ecd8,
                           .boots = kInk,
                           .cape = cloth(0xa01820),
                           .hair = 0x302430,
                           .hat = Hat::Top,
                           .hatPaint = 0x302840,
                           .rightHand = whip},
                          {.trunk = 8});
    const Mesh moustache =
        horn(curve({{0, 0.8, 0.16}, {0.07, 0.78, 0.16}, {0.14, 0.84, 0.14}}, 4), 0.022, 0.004, kInk, 4);
    // Read from the finished biped, and before the scaling, so that it is in the same units as the
    // rest. Thumb and finger are joints without a mesh, both in the left palm, which the give clip
    // holds out.
    const Vec palm = rig.joint("handL") + Vec{0, -0.08, 0.06};
    return rig.add("head", moustache.paired())
        .add("chest", sphere(0.018, kGold, 3).at(0.045, 0.49, 0.128).row(3, {0, 0.06, 0}).paired())
        .limb("thumb", "handL", palm)
        .limb("finger", "handL", palm)
        .pin("thumb", 11)
        .pin("finger", 12)
        .scale(0.33);
}

}  // namespace

RECIPE(level11) {
    // At 3.3 from the middle the roof is about 4.45 high, so the top of a pole of 4.7 goes through
    // the canvas and no gap shows.
    const Mesh kingPole = cylinder(0.09, 4.7, stripes(kRed, kCream).tiled(0.5), 8).at(3.3, 0, 0);
    const Mesh props = circusDrum(0.3, 0.2, kBlue).at(1.9, 0, 3.2).paired() +
                       sphere(0.16, stripes(kGold, kRed).tiled(0.5), 8).at(1.9, 0.36, 3.2).paired() +
                       circusDrum(0.2, 0.1, kRed).at(0, 0, 3.3) + lamp(0xffe0a0, 1.6).at(0, 0.7, 3.8);
    const Mesh world = marquee({kReach, 2.6, 6.4, 1.2, 1.1, 0x5888e0, kCream, earth(0xc89c64).tiled(1.5)}) + stands() +
                       ring() + apparatus() + entrance() + kingPole.paired() + props;
    disc.world("models/carnival/bigtop.bsp", world.up(kFloor), kFootlights);

    const char* script = "scriptC/level11/place.tom";
    // Above the first tier, whose seats reach from 5.9 to 6.4 from the middle.
    disc.scatter(script, "grngem", circle({0, -0.2, 0}, 6.3, 45));
    for (const float x : {-3.3f, 3.3f}) {
        // Two turns round a king pole, climbing by 2.6.
        disc.scatter(script, "blugem", circle({x, -1.1, 0}, 0.4, 10, 2.6, 2));
        disc.scatter(script, "yellgem", {{x * 0.9f, 2.6, 0.3}});
    }
    disc.scatter(script, "redgem", circle({0, 3.2, 0}, 0.9, 8));
}

RECIPE(ringContest) {
    // The game colours them all.
    disc.model("models/carnival/hoop1.dff", hoop(0.022, glow(0xffffff)));
    disc.model("models/carnival/hoop2.dff", hoop(0.022, glow(0xffffff)) + crystal(0.025, 0.07, 0xffffff, 4).up(0.27));
    disc.model("models/carnival/hoop3.dff",
               hoop(0.022, glow(0xffffff)) + sphere(0.028, 0xffffff, 5).at(0.27, 0, 0).paired());
    // The spikes are set in a ring lying flat and then pitched upright, as hoop() does with its
    // torus, so they point outwards in the hoop's plane.
    disc.model(
        "models/carnival/nexthoop.dff",
        hoop(0.034, glow(0xffffff)) + spike({0, 0, 0.25}, {0, 0, 0.39}, 0.04, glow(0xffffff), 4).ring(8).pitched(90));

    Image ticket(64, 32, 0xfff0c0);
    ticket.rect({0.06, 0.12}, {0.94, 0.88}, kGold, 0.1).text("CIRCUS", {0.5, 0.5}, 0.42, kRed, {.maxWidth = 0.78f});
    // Two panels back to back, 0.002 apart, so that the ticket reads the right way round from
    // either side.
    disc.model("models/carnival/ticket2.dff",
               panel(0.09, 0.045, picture("circus_ticket", ticket)).at(0, 0, 0.001).ring(2));

    const Rig zarn = ringMasterRig();
    // The arm and the wrist whip forward together between 0.35 and 0.5, about a quarter of a
    // second in a clip of 1.7.
    const Motion crack = turns("armR", {{0.35, {-165, 0, -15}}, {0.5, {-50, 0, -15}}}) +
                         turns("handR", {{0.35, {-30, 0, 0}}, {0.5, {50, 0, 0}}});
    // Reaches out by half the clip and keeps the same angles to its end, so the hand stays out.
    const Motion offer =
        turns("armL", {{0.5, {-60, 0, 0}}, {1, {-60, 0, 0}}}) + turns("foreL", {{0.5, {-35, 0, 0}}, {1, {-35, 0, 0}}});
    disc.model("models/bosses/ringmast/ringmast.dff", zarn);
    disc.clips("models/bosses/ringmast", zarn,
               {{"idle", idle(), 2.4},
                {"whip", crack, 1.7},
                {"bow", bow(), 2},
                {"talk01", chatter(7) + strike("arm", {-20, 0, 75}), 2.2},
                {"talk02", chatter(7) + strike("armL", {-150, 0, 15}), 2.2},
                {"talk03", chatter(7) + strike("foreL", {-80, 0, 0}) + swing("head", {0, 14, 0}, 2), 2.2},
                {"give", chatter(4) + offer, 1.5}});
}

/*
 * Builds the inside of a round tent as a polygon of 16 sides, together with two props for its
 * floor. One side is made towards +z, with its walls, roof, valance and post, and is then repeated
 * round the middle; the side at +z is the doorway's and has its wall in three pieces. The sizes
 * come from the Marquee that is passed in, and the floor is at y = 0, so callers move the result
 * themselves.
 */
#include "mkdisc/sample/carnival/marquee.h"

using namespace kit;

namespace {

constexpr int kSides = 16;
constexpr float kSideAngle = 360.0f / kSides;

// Half of one side of the roof, over the wall towards +z.
Mesh gore(const Marquee& tent, float halfWidth, const Paint& paint) {
    constexpr int kBays = 3;
    const auto edge = [&](int bay, float side) {
        // Bays end at 0, 1/3, 2/3 and 1 of the way in, and there the roof has climbed by 0, 0.27,
        // 0.6 and 1 of its rise, so it grows steeper towards the peak.
        const float out = 1 - float(bay) / kBays, in = 1 - out;
        return Vec{side * halfWidth * out, mix(tent.wallHeight, tent.peak, in * (0.7f + 0.3f * in)), tent.reach * out};
    };
    Mesh half;
    for (int bay = 0; bay < kBays; ++bay) {
        Path corners{edge(bay, 1), edge(bay, 0), edge(bay + 1, 0)};
        // At the peak both edges meet in one point, so the last bay is a triangle.
        if (bay + 1 < kBays) corners.push_back(edge(bay + 1, 1));
        half += face(corners, paint);
    }
    return half;
}

Mesh wall(const Marquee& tent, float left, float right, float bottom) {
    const float z = tent.reach, top = tent.wallHeight;
    // The corners run in the order that makes the wall face the middle of the tent.
    return face({{right, bottom, z}, {left, bottom, z}, {left, top, z}, {right, top, z}},
                stripes(tent.dark, tent.light).tiled(2));
}

}  // namespace

Mesh marquee(const Marquee& tent) {
    // The reach is to the middle of a side, and the corners are farther out: a reach of 4.96 gives
    // a radius of 5.06 and half a side of 0.99. The door must be narrower than a side.
    const float radius = tent.reach / cosine(kSideAngle / 2), half = radius * sine(kSideAngle / 2);
    const float jamb = tent.doorWidth / 2;

    Mesh inside = disk(radius, tent.floor, kSides).turned(kSideAngle / 2).divided(2.5) + wall(tent, -half, -jamb, 0) +
                  wall(tent, jamb, half, 0) + wall(tent, -jamb, jamb, tent.doorHeight);
    for (int side = 1; side < kSides; ++side) inside += wall(tent, -half, half, 0).turned(kSideAngle * float(side));

    const Mesh roofing =
        gore(tent, half, cloth(tent.dark).tiled(1.5)) + gore(tent, half, cloth(tent.light).tiled(1.5)).mirrored();
    const Mesh scallop = face({{0.5, 0, 0}, {0.32, -0.2, 0}, {0, -0.28, 0}, {-0.32, -0.2, 0}, {-0.5, 0, 0}}, kGold);
    // Three scallops, each a third of the side wide.
    const Mesh valance = scallop.scaled(half * 2 / 3, 1, 1).row(3, {half * 2 / 3, 0, 0});
    // From the floor to the roof, so without ends, and without the side against the wall.
    const Mesh post =
        lathe({{0.06, 0}, {0.06, tent.wallHeight}}, wood(0xc89050), 4).where([](Vec p) { return p.z < 0.03f; });
    inside += (roofing + valance.at(-half * 2 / 3, tent.wallHeight, tent.reach - 0.05f) +
               post.at(half, 0, tent.reach - 0.04f))
                  .ring(kSides);

    // Eight strings for 16 sides, turned by one side so that none hangs over the doorway.
    const Path string = sag({0, tent.wallHeight - 0.1f, tent.reach - 0.2f}, {0, tent.peak - 0.9f, 0.5}, 0.75, 6);
    const Mesh bulbs = crystal(0.045, 0.1, glow(0xfff0b0), 3).atEach(string) + lamp(0xb09060, 4.2).at(string[2]);
    return inside + bulbs.ring(kSides / 2).turned(kSideAngle);
}

Mesh rug(const Outline& plan, float height, const Paint& paint) {
    // Keeps just the top, as the edges are too low to be missed.
    return prism(plan, height, paint).where([=](Vec p) { return p.y > height * 0.99f; });
}

Mesh circusDrum(float radius, float height, Colour colour) {
    // Its top is the rim's, and its foot is on the floor.
    const float top = height + 0.003f;
    // The body has no top of its own; the gold rim, a little wider, closes it.
    return lathe({{radius * 1.15f, 0}, {radius, height}}, stripes(colour, 0xfaf0dc).tiled(radius * 2), 10) +
           lathe({{radius * 1.06f, height - 0.012f}, {radius * 1.06f, top}, {0, top}}, kGold, 10);
}

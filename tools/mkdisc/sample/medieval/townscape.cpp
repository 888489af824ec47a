/*
 * Joins simple solids, flat panels and painted pictures into single meshes for buildings and
 * street furniture. Parts are modelled about their own origin or standing on y = 0, then raised,
 * mirrored or ringed into place, and some faces that a neighbour hides are filtered out with
 * where. Wall details are made once, facing +z, and turned to the other sides. The arch takes its
 * name board from signboard; the other pieces do not depend on each other.
 */
#include "mkdisc/sample/medieval/townscape.h"

using namespace kit;

namespace {

Paint oak() { return wood(0x5c4028); }

// A flat timber on a wall that faces +z.
Mesh timber(Vec2 from, Vec2 to) {
    const Vec a{from.x, from.y, 0.006}, b{to.x, to.y, 0.006};
    // Points across the timber and is half its width. A beam from (0, 0) to (1, 0) gives (0,
    // -0.022, 0), so the corners run anticlockwise seen from +z, whichever end comes first. The
    // ends must differ, or there is no direction to take.
    const Vec side = unit(cross(b - a, kAxisZ)) * 0.022f;
    return face({a + side, b + side, b - side, a - side}, 0x54382c);
}

Mesh flatWindow(float width, float height) {
    // The frame is at 0.008 and the glass at 0.014, both in front of the timbers at 0.006, so no
    // two share a plane and flicker.
    return panel(width + 0.04f, height + 0.04f, 0x54382c).at(0, 0, 0.008) +
           panel(width, height, lattice().tiled(width).glowing()).at(0, 0, 0.014);
}

// One side of the upper storey.
Mesh framing(float width) {
    // The posts are 0.044 wide and centred here, so at width 1.15 their outer edge is at 0.577,
    // just past the wall's 0.575, and the corners are covered.
    const float half = width / 2 - 0.02f;
    return timber({-half, 0.02}, {half, 0.02}) + timber({-half, 0.46}, {half, 0.46}) +
           (timber({half, 0}, {half, 0.48}) + timber({0.19, 0}, {0.19, 0.48}) + timber({half, 0.02}, {0.19, 0.46}))
               .paired() +
           flatWindow(0.2, 0.24).up(0.26);
}

}  // namespace

Mesh townhouse(Colour walls, const Paint& tiles) {
    // The ground floor's floor and ceiling, the upper storey's ceiling and the chimney's foot are never seen.
    const auto walled = [](float height) { return [=](Vec p) { return p.y > 0.001f && p.y < height - 0.001f; }; };
    const Mesh lower = box(1.02, 0.55, 0.88, stone(0xb0a498).tiled(0.6)).where(walled(0.55)) +
                       door(0.24, 0.42).where([](Vec p) { return p.z > -0.009f; }).at(-0.22, 0, 0.44) +
                       flatWindow(0.24, 0.2).at(0.22, 0.3, 0.44) + lamp(kLamplight, 1.3).at(0.15, 0.42, 0.8);
    const Mesh flowerBox = box(0.28, 0.05, 0.06, leaves(0x387840, 0xf06888).tiled(0.15))
                               .where([](Vec p) { return p.z > -0.029f; })
                               .at(0, 0.07, 0.53);
    // Only the top is dropped: this storey overhangs the one below, so its underside shows. The
    // second framing is moved out by half of 1.15 before it is turned, which puts it on the side
    // walls.
    const Mesh upper = box(1.15, 0.48, 1, plaster(walls)).where([](Vec p) { return p.y < 0.479f; }) +
                       framing(1.15).at(0, 0, 0.5).ring(2) + framing(1).at(0, 0, 0.575).turned(90).ring(2) + flowerBox;
    const Mesh top =
        roof(1.36, 0.62, 1.12, tiles, plaster(walls)) + flatWindow(0.13, 0.16).at(0, 0.22, 0.56).ring(2) +
        box(0.14, 0.55, 0.14, brick().tiled(0.3)).where([](Vec p) { return p.y > 0.001f; }).at(0.34, 0.1, -0.2);
    return lower + upper.up(0.55) + top.up(1.03);
}

Mesh signboard(std::string_view word, Colour colour, float width) {
    Image board(128, 32, kGold);
    board.rect({0.015, 0.06}, {0.985, 0.94}, colour.shaded(0.45), 0.15)
        .text(word, {0.5, 0.5}, 0.52, 0xfff4d8, {.maxWidth = 0.88f});
    // The image is 128 by 32, so a quarter of the width keeps the letters undistorted.
    const float height = width / 4;
    return box(width, height, 0.02, oak()).centred() +
           panel(width, height, picture("sign_" + std::string(word), board).glowing()).at(0, 0, 0.013).ring(2);
}

Mesh portalArch(std::string_view word, Colour colour) {
    const Paint masonry = stone(0xb8b0b0).tiled(0.45);
    const Mesh pillar = box(0.2, 0.5, 0.26, masonry) + lantern(0.17, blend(colour, 0xffffff, 0.35), 1.9).up(0.5);
    return arch(0.76, 0.86, 0.13, 0.2, masonry) + pillar.at(0.62, 0, 0.08).paired() +
           cylinder(0.75, 0.03, cobbles(0xb8b0b0), 10).where([](Vec p) { return p.y > 0.001f; }) +
           signboard(word, colour, 0.62).at(0, 0.98, 0.12);
}

Mesh marketStall(Colour awning, Colour wares) {
    // One post, mirrored and then ringed twice, gives all four.
    return box(0.56, 0.16, 0.26, planks().tiled(0.4)) +
           tube({{0.28, 0, 0.14}, {0.28, 0.42, 0.14}}, 0.012, oak(), 4).paired().ring(2) +
           roof(0.46, 0.13, 0.66, stripes(awning).tiled(0.22), awning).turned(90).up(0.41) +
           dome(0.06, wares, 5).row(3, {0.17, 0, 0}).at(-0.17, 0.16, 0.03);
}

Mesh campfire() {
    return dome(0.06, rock(), 4).ring(8, 0.23) + rod({0, 0.02, 0.17}, {0, 0.06, 0}, 0.022, wood(0x403028), 4).ring(4) +
           lamp(0xff9840, 2.2).up(0.25);
}

Mesh lane(const Outline& through, float y, float width, const Paint& paint) {
    const Path points = onGround([=](float, float) { return y; }, through);
    return ribbon(curve(points, 3 * int(points.size())), width, paint);
}

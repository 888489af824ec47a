/*
 * Builds scenery by adding up simple painted shapes. Many props are drawn for a height or size of
 * 1, with y running up from the ground, and scaled as the last step; whatever is added after that
 * must already be in real units. The order of chained calls matters: ring, row and paired repeat a
 * shape with the turns and shifts it had before them.
 */
#include "mkdisc/kit/props.h"

#include <algorithm>

#include "mkdisc/kit/shapes.h"

namespace kit {
namespace {

// bookSpines() picks with a factor of 5 and tent() takes entry 1, so both depend on this list;
// bunting() follows its size.
constexpr std::array kGayColours{0xd84848, 0xf0c040, 0x4888d0, 0x58b060, 0xa060c0};

Mesh clump(float radius, const Paint& paint, int seed) {
    return egg(radius, radius * 0.8f, radius, paint, 6).rough(radius * 0.13f, seed);
}

Mesh flame(float height, float reach) {
    return lathe({{0, 0}, {height * 0.3f, height * 0.3f}, {0, height}}, glow(0xffb848, reach), 5);
}

// Built along +z from the origin, and laid between the two points.
Mesh laid(const Mesh& mesh, const Vec& from, const Vec& to) {
    // Only the compass direction counts: the mesh stays level at the height of `from`, even if
    // `to` is higher. A span of (1, 0, 0) gives 90 degrees.
    const Vec span = to - from;
    return mesh.turned(std::atan2(span.x, span.z) * 180 / kPi).at(from);
}

Paint bookSpines() {
    static const Paint paint = picture(
        "book_spines", Image(128, 32, [](float u, float v) {
            // Sixteen books across: u = 0.3 gives 4.8, so book 4, at 0.8 of its width. The half
            // sine wave below shades a spine from 0.6 at its edges to 1.1 in the middle, which
            // makes it look round.
            const int book = int(u * 16);
            const float top = 0.08f + 0.3f * chance(book, 1), across = fraction(u * 16);
            const bool gilt = std::abs(v - top - 0.16f) < 0.035f || std::abs(v - 0.86f) < 0.03f;
            const Colour cover = gilt ? Colour(kGold) : blend(kGayColours[int(chance(book, 2) * 5)], kLeather, 0.45f);
            return v < top ? Colour(0x281c1c) : cover.shaded(0.6f + 0.5f * sine(across * 180));
        }));
    return paint;
}

}  // namespace

Mesh tree(float height, const Paint& crown) {
    return (lathe({{0.11, -0.05}, {0.06, 0.12}, {0.045, 0.55}}, wood(), 5) + clump(0.28, crown, 1).up(0.77) +
            clump(0.21, crown, 2).at(0.17, 0.56, 0.08) + clump(0.2, crown, 3).at(-0.16, 0.58, -0.08))
        .scaled(height);
}

Mesh pine(float height, const Paint& needles) {
    // The cones overlap, ending at 0.59, 0.78 and 1, and the middle one is turned so that its
    // sides don't line up with the others'.
    return (lathe({{0.06, -0.05}, {0.035, 0.25}}, wood(), 5) + cone(0.3, 0.42, needles, 7).up(0.17) +
            cone(0.23, 0.36, needles, 7).turned(25).up(0.42) + cone(0.15, 0.34, needles, 7).up(0.66))
        .rough(0.015)
        .scaled(height);
}

Mesh deadTree(float height, const Paint& bark) {
    const Mesh bough = horn({{0, 0.4, 0}, {0, 0.55, 0.18}, {0.06, 0.78, 0.26}}, 0.04, 0, bark, 4);
    return (horn({{0, -0.05, 0}, {0.03, 0.35, 0}, {-0.04, 0.7, 0.02}, {0.04, 1, 0}}, 0.09, 0, bark, 5) + bough +
            bough.turned(130).up(-0.1) + bough.turned(240).up(0.1))
        .scaled(height);
}

Mesh bush(float radius, const Paint& paint) { return clump(radius, paint, 4).up(radius * 0.5f); }
Mesh boulder(float radius, const Paint& paint) {
    return clump(radius, paint, 5).rough(radius * 0.08f).up(radius * 0.45f);
}

Mesh mushroom(float height, const Paint& cap) {
    return (lathe({{0.2, 0}, {0.12, 0.65}}, kBone, 5) + lathe({{0, 0.62}, {0.52, 0.58}, {0.36, 0.88}, {0, 1}}, cap, 7))
        .scaled(height);
}

Mesh crystals(float height, Colour colour, float reach) {
    const auto shard = [](const Paint& paint) {
        return lathe({{0.1, -0.1}, {0.16, 0.72}, {0, 1}}, paint, 5).faceted();
    };
    // The small shards are tilted before ring(), so each leans its own way. Only the tall one is
    // given `reach`.
    return (shard(glow(colour, reach)) + shard(glow(colour.shaded(0.7))).scaled(0.62).pitched(32).ring(3, 0.08))
        .scaled(height);
}

Mesh lantern(float height, Colour light, float reach) {
    // The posts run from 0.283 to 0.396 off the axis (0.2 and 0.28 along both x and z), just
    // outside the glass at 0.27 and 0.38.
    return (pyramid(0.52, 0.16, kIron) + lathe({{0.27, 0.06}, {0.38, 0.68}}, glow(light, reach), 4) +
            tube({{0.2, 0.04, 0.2}, {0.28, 0.68, 0.28}}, 0.035, kIron, 3).ring(4) + pyramid(0.74, 0.32, kIron).up(0.68))
        .scaled(height);
}

Mesh lampPost(float height, Colour light, float reach) {
    return lathe({{0.06, 0}, {0.022, 0.12}, {0.016, 0.78}}, kIron, 5).scaled(height) +
           lantern(height * 0.24f, light, reach).up(height * 0.76f);
}

Mesh candle(float height, float reach) {
    return lathe({{0.14, 0}, {0.13, 0.68}, {0, 0.68}}, glow(0xe8d8b0), 5).scaled(height) +
           flame(height * 0.32f, reach).up(height * 0.68f);
}

Mesh brazier(float height, float reach) {
    // The flame's lower tip, at 0.62, is hidden under the bowl's dished middle at 0.66. Its upper
    // tip reaches 1.24, so it rises above `height`.
    return (lathe({{0.24, 0}, {0.07, 0.15}, {0.07, 0.5}, {0.34, 0.72}, {0, 0.66}}, kIron, 6) +
            flame(0.62, reach).up(0.62))
        .scaled(height);
}

Mesh glowingWindow(float width, float height, Colour light, float reach) {
    const float frame = width * 0.12f;
    // Lowered by the frame's width, so that the pane and not the frame starts at y = 0. The pane
    // sits 0.004 in front of the wood, as faces in one plane would flicker.
    return box(width + 2 * frame, height + 2 * frame, frame, wood(0x5c4028)).up(-frame) +
           panel(width, height, lattice(light).tiled(width).glowing()).at(0, height / 2, frame / 2 + 0.004f) +
           lamp(light, reach).at(0, height / 2, 0.25);
}

Mesh cottage(float width, float height, float depth, const Paint& walls, const Paint& top) {
    const float eaves = height * 0.58f, timber = width * 0.055f;
    const Paint oak = wood(0x5c4028);
    const Mesh window = glowingWindow(width * 0.17f, eaves * 0.3f);
    // For the corner posts, paired() mirrors one across x and ring(2) adds the half turn, which
    // fits a plan that isn't square; ring(4) would not. The chimney starts at the eaves and adds
    // 0.42 of the height, so it ends level with the ridge.
    return box(width, eaves, depth, walls) + roof(width * 1.2f, height - eaves, depth * 1.12f, top, walls).up(eaves) +
           box(timber, eaves, timber, oak).at(width / 2, 0, depth / 2).paired().ring(2) +
           box(width * 1.2f, timber, timber, oak).at(0, eaves - timber / 2, depth * 0.55f).ring(2) +
           door(width * 0.26f, eaves * 0.72f).at(-width * 0.18f, 0, depth / 2) +
           window.at(width * 0.22f, eaves * 0.38f, depth / 2) +
           window.turned(90).at(width / 2, eaves * 0.38f, 0).ring(2) +
           box(width * 0.14f, height * 0.42f, width * 0.14f, brick().tiled(0.3))
               .at(width * 0.27f, eaves, -depth * 0.2f);
}

Mesh tower(float radius, float height, const Paint& walls, const Paint& top) {
    const float rim = radius * 1.18f;
    const Mesh body = lathe({{radius * 1.12f, 0},
                             {radius, height * 0.3f},
                             {radius, height * 0.82f},
                             {rim, height * 0.88f},
                             {rim, height},
                             {0, height}},
                            walls, 8);
    // The flat sides of an eight-sided wall lie at cos 22.5 = 0.924 of its corner radius; the
    // 0.005 more keeps the slits off the wall. They need the straight stretch between 0.3 and 0.82
    // of the height.
    const Mesh slits =
        panel(radius * 0.18f, radius * 0.45f, glow(kLamplight)).ring(4, radius * 0.924f + 0.005f).up(height * 0.66f);
    if (top.isNone())
        return body + slits +
               box(radius * 0.45f, radius * 0.32f, radius * 0.2f, walls).ring(8, radius * 0.98f).up(height);
    // Drawn for a radius of 1 and then scaled, so the tile size is divided by the radius first to
    // come out as 0.6.
    return body + slits +
           lathe({{0, 0}, {1.42, 0}, {0.6, 0.9}, {0, 2.2}}, top.tiled(0.6f / radius), 8).scaled(radius).up(height);
}

Mesh rampart(const Vec& from, const Vec& to, float height, float thickness, const Paint& paint) {
    const float length = RwV3dLength(horizontal(to - from));
    // A length of 3 gives 5 merlons with a step of 0.6. The minimum of 1 keeps the division below
    // valid for a very short wall.
    const int merlons = std::max(1, int(length / 0.55f));
    const float step = length / float(merlons);
    // Each merlon fills the middle half of its step, 0.15 to 0.45 of the first 0.6, so walls laid
    // end to end keep an even gap where they meet.
    return laid(box(thickness, height, length, paint).at(0, 0, length / 2) +
                    box(thickness, 0.16, step / 2, paint.tiled(tileOf(paint, 1)))
                        .row(merlons, {0, 0, step})
                        .at(0, height, step / 2),
                from, to);
}

Mesh column(float radius, float height, const Paint& paint) {
    const Mesh slab = box(radius * 2.6f, radius * 0.7f, radius * 2.6f, paint);
    return slab + lathe({{radius, 0}, {radius * 0.88f, height}}, paint, 8) + slab.up(height - radius * 0.7f);
}

Mesh tent(float radius, float height, const Paint& paint) {
    const float eaves = height * 0.45f;
    return lathe({{radius, 0}, {radius * 0.95f, eaves}}, paint, 12) +
           lathe({{0, eaves}, {radius * 1.08f, eaves * 0.95f}, {radius * 0.45f, height * 0.68f}, {0, height}}, paint,
                 12) +
           (tube({{0, 0.95, 0}, {0, 1.2, 0}}, 0.008, kGold, 3) +
            cutout({{0, 1.1}, {0.18, 1.15}, {0, 1.2}}, 0.005, kGayColours[1]))
               .scaled(height);
}

Mesh door(float width, float height, const Paint& paint) {
    // The top corners are cut off from `spring` up. The upper iron band ends at 0.68 of the
    // height, so it stays below the cuts only while the width is under about 0.9 of the height.
    const float half = width / 2, spring = height - half * 0.7f, thickness = width * 0.08f;
    return cutout(
               {{-half, 0}, {half, 0}, {half, spring}, {half * 0.5f, height}, {-half * 0.5f, height}, {-half, spring}},
               thickness, paint) +
           box(width * 0.98f, height * 0.05f, thickness * 1.3f, kIron)
               .row(2, {0, height * 0.45f, 0})
               .up(height * 0.18f) +
           crystal(thickness * 1.1f, thickness * 1.6f, kGold, 4).at(half * 0.65f, height * 0.43f, 0);
}

Mesh fence(const Path& posts, float height, const Paint& paint) {
    // Scaled before atEach(), so the posts change size but not place. Their feet go 0.3 of the
    // height into the ground.
    Mesh mesh = lathe({{0.09, -0.3}, {0.09, 0.88}, {0, 1}}, paint, 4).scaled(height).atEach(posts);
    for (const float rail : {0.35f, 0.72f}) mesh += tube(posts, height * 0.05f, paint, 3).up(height * rail);
    return mesh;
}

Mesh bunting(const Vec& from, const Vec& to, int flags) {
    const float length = RwV3dLength(to - from);
    // Each flag hangs between two neighbouring points, so n flags need n + 1 of them.
    const Path cord = sag(from, to, length * 0.08f, flags + 1);
    Mesh mesh;
    for (int i = 0; i < flags; ++i) {
        const Vec tip = (cord[i] + cord[i + 1]) * 0.5f - kAxisY * (length / float(flags) * 0.8f);
        mesh += face({cord[i], tip, cord[i + 1]}, kGayColours[i % kGayColours.size()]);
    }
    // The second, inward copy gives the flags a back. It is moved 0.003 sideways so that the two
    // don't coincide.
    return mesh + mesh.inward().warped([&](Vec p) { return p + unit(cross(kAxisY, to - from)) * 0.003f; });
}

Mesh banner(float width, float height, const Paint& paint) {
    const float half = width / 2;
    return cutout({{-half, 0}, {-half, -height * 0.82f}, {0, -height}, {half, -height * 0.82f}, {half, 0}},
                  width * 0.03f, paint) +
           cutout(star(4, half * 0.7f, half * 0.25f), width * 0.06f, kGold).up(-height * 0.42f) +
           rod({-half * 1.2f, 0, 0}, {half * 1.2f, 0, 0}, width * 0.04f, kGold, 4);
}

Mesh chain(const Vec& from, const Vec& to, float link, int round) {
    // The ring is stood up before it is stretched along y. Its middle line becomes 0.72 * 2.2 =
    // 1.58 links long, so links set one link apart reach into each other.
    const Mesh loop = torus(link * 0.36f, link * 0.09f, kIron, 4, round).pitched(90).scaled(1, 2.2, 1).up(link / 2);
    Mesh mesh;
    // Whole links only: a distance of 1 with links of 0.06 gives 16.67, so 17, and the end may
    // miss `to` by up to half a link.
    for (int i = 0; i < nearest(RwV3dLength(to - from) / link); ++i)
        mesh += loop.turned(float(i % 2) * 90).up(float(i) * link);
    return mesh.pointing(to - from).at(from);
}

Mesh crate(float size, const Paint& paint) {
    const Paint battens = wood(0x684428);
    // Planks, bands and corner battens end at 0.47, 0.49 and 0.505 from the middle, so no two
    // layers share a plane and flicker.
    return (box(0.94, 0.98, 0.94, paint.tiled(1)) + box(0.13, 1, 0.13, battens).at(0.44, 0, 0.44).ring(4) +
            box(0.98, 0.12, 0.98, battens).row(2, {0, 0.84, 0}).up(0.01))
        .scaled(size);
}

Mesh barrel(float height, const Paint& paint) {
    return (lathe({{0, 0}, {0.32, 0}, {0.41, 0.33}, {0.41, 0.67}, {0.32, 1}, {0, 1}}, paint, 8) +
            lathe({{0.38, 0.16}, {0.405, 0.25}}, kIron, 8) + lathe({{0.405, 0.75}, {0.38, 0.84}}, kIron, 8))
        .scaled(height);
}

Mesh table(float width, float height, float depth, const Paint& paint) {
    const float leg = height * 0.13f;
    return box(width, leg, depth, paint).up(height - leg) +
           box(leg, height - leg, leg, wood()).at(width / 2 - leg, 0, depth / 2 - leg).paired().ring(2);
}

Mesh bookshelf(float width, float height, float depth) {
    const int shelves = std::max(1, int(height / 0.16f));
    const float step = height / float(shelves), board = step * 0.14f;
    const Paint oak = wood(0x6c4628);
    // One board more than there are shelves: the last lies on top, starting at `height`.
    Mesh mesh = box(width, height, depth * 0.6f, oak).at(0, 0, -depth * 0.2f) +
                box(board, height, depth * 1.05f, oak).at(width / 2, 0, 0).paired() +
                box(width, board, depth, oak).row(shelves + 1, {0, step, 0});
    for (int i = 0; i < shelves; ++i) {
        // This centre makes the panel span exactly from the top of one board to the underside of
        // the next.
        Mesh books = panel(width, step - board, bookSpines()).at(0, step * (float(i) + 0.5f) + board / 2, depth * 0.3f);
        // The picture is four times as wide as high, so one repeat covers four steps: a width of
        // 0.6 with steps of 0.15 shows it once. The shift by chance() makes the shelves differ.
        for (Vertex& vertex : books.pieces[0].vertices) vertex.uv.x = vertex.uv.x * width / step / 4 + chance(i);
        mesh += books;
    }
    return mesh;
}

Mesh gear(float radius, int teeth, const Paint& paint) {
    Outline outline;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points a tooth, two outer and two inner. Ten teeth put them 9 degrees apart: outer
        // at 0 and 9, inner at 18 and 27.
        const float angle = 90.0f * float(i) / float(teeth), r = radius * (i % 4 < 2 ? 1 : 0.8f);
        outline.push_back({r * cosine(angle), r * sine(angle)});
    }
    return cutout(outline, radius * 0.2f, paint) +
           rod({0, 0, -radius * 0.17f}, {0, 0, radius * 0.17f}, radius * 0.25f, kIron);
}

// The limit depends on the thickness in gear(): it must stay between the back face and the middles
// of the sides.
Mesh mountedGear(float radius, int teeth, const Paint& paint) {
    // Its faces lie 0.1 of the radius either side, its hub reaches 0.17, and their sides' middles lie nearer.
    return gear(radius, teeth, paint).where([&](const Vec& p) { return p.z > -0.08f * radius; });
}

Mesh wheel(float radius, const Paint& paint, int spokes) {
    // Built lying flat, since ring() goes round the y axis, and only then tipped up to face +z.
    return (torus(radius, radius * 0.07f, paint, 12) +
            tube({{}, {0, 0, radius}}, radius * 0.045f, paint, 4).ring(spokes) +
            cylinder(radius * 0.16f, radius * 0.24f, kBrass, 6).centred())
        .pitched(90);
}

Mesh key(float length, const Paint& paint) {
    return (torus(0.16, 0.05, paint, 8).pitched(90).up(0.3) + rod({0, -0.5, 0}, {0, 0.15, 0}, 0.045, paint) +
            box(0.2, 0.08, 0.06, paint).row(2, {0, 0.15, 0}).at(0.12, -0.47, 0))
        .scaled(length);
}

Mesh sky(std::string_view name, float radius, Colour horizon, Colour zenith, Colour cloud, bool stars) {
    Image image(stars ? 512 : 256, stars ? 256 : 128, [&](float u, float v) {
        const Colour air = blend(horizon, zenith, ramp(0.52f, 0.15f, v));
        if (cloud.a == 0 || v > 0.52f) return air;
        // Clouds are full only between v = 0.25 and 0.44. They fade out towards the horizon, and
        // towards the zenith, where the picture is pinched to a point.
        const float cover = ramp(0.48f, 0.75f, clouds(u, v * 2, 8)) * ramp(0.52f, 0.44f, v) * ramp(0.05f, 0.25f, v);
        return blend(air, cloud, 0.8f * cover);
    });
    // The stars keep to v = 0.12 to 0.46, above the horizon at 0.52 and clear of the zenith.
    for (int i = 0; stars && i < 260; ++i) {
        image.dot({chance(i, 1), 0.12f + 0.34f * chance(i, 2)}, 0.0008f,
                  Colour(0xfff4d8).withAlpha(0.4f + 0.6f * chance(i, 3)));
    }
    return sphere(radius, picture(name, std::move(image)).glowing(), 16).inward();
}

}  // namespace kit

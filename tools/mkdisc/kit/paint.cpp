/*
 * Draws the stock patterns and makes the paints that use them. Each texel function maps a place in
 * the unit square to a brightness and a share of the second colour, mostly out of a few shared
 * helpers: grain, blockAt, cellAt, mottle, weave and band. stock turns such a function into a
 * Pattern the first time it is needed and hands out paints that point to it, so colours vary
 * without drawing again. The texel functions expect u and v from 0 up to but not including 1, and
 * v grows downwards.
 */
#include "mkdisc/kit/paint.h"

#include <algorithm>

#include "mkdisc/kit/pattern.h"

namespace kit {
namespace {

using Texel = Pattern::Texel;

// Unequal counts give streaks: 48 across and 4 down changes quickly along u and slowly along v, so
// the streaks run down.
float grain(float u, float v, int across, int down, int seed = 0) {
    return noise(u * float(across), v * float(down), seed, across, down);
}

// One block of a wall laid in courses, every second course shifted by half a block.
struct Block {
    float edge;   // distance to the nearest joint
    float light;  // 1 along the top edge, -1 along the bottom one
    float tone;   // the block's own number, 0..1
    float x, y;   // place within the block
};

Block blockAt(float u, float v, int columns, int rows) {
    const int row = int(v * float(rows));
    const float across = u * float(columns) + 0.5f * float(row % 2);
    const float x = fraction(across), y = fraction(v * float(rows));
    const float top = y / float(rows), bottom = (1 - y) / float(rows);
    return {std::min({x / float(columns), (1 - x) / float(columns), top, bottom}),
            ramp(0.04f, 0.015f, top) - ramp(0.05f, 0.01f, bottom), chance(int(across) % columns, row, 7), x, y};
}

// One of a field of irregular cells.
struct Cell {
    float edge;  // distance to the border, in cells
    float tone;
    Vec2 offset;  // from the cell's heart
};

Cell cellAt(float u, float v, int across, int down) {
    const Vec2 p{u * float(across), v * float(down)};
    float nearest = 9, next = 9;
    Cell cell{};
    for (int y = int(p.y) - 1; y <= int(p.y) + 1; ++y) {
        for (int x = int(p.x) - 1; x <= int(p.x) + 1; ++x) {
            // Neighbours beyond the tile's border wrap round, so that the cells join up when it
            // repeats: with 5 across, -1 becomes 4 and 5 becomes 0. Adding the count first keeps
            // the remainder from being negative.
            const int i = (x + across) % across, j = (y + down) % down;
            const Vec2 offset = p - Vec2{x + 0.15 + 0.7 * chance(i, j, 1), y + 0.15 + 0.7 * chance(i, j, 2)};
            const float distance = offset.length();
            // Must come before nearest changes. With nearest 0.5 and next 0.8, a distance of 0.3
            // makes next 0.5, the old nearest, while a distance of 0.6 makes it 0.6.
            next = std::min(next, std::max(nearest, distance));
            if (distance < nearest) nearest = distance, cell = {0, chance(i, j, 3), offset};
        }
    }
    cell.edge = next - nearest;
    return cell;
}

// Centred on zero, so that it roughens a shade without making the whole lighter or darker.
float mottle(float u, float v, float amount) { return (clouds(u, v, 6) - 0.5f) * amount; }

float weave(float u, float v) { return 0.96f + 0.07f * grain(u, v, 64, 16) + 0.07f * grain(u, v, 16, 64, 1) - 0.07f; }

Texel stoneTexel(float u, float v) {
    const Block b = blockAt(u, v, 2, 4);
    const float face = 0.88f + 0.16f * b.tone + 0.1f * b.light + mottle(u, v, 0.25f);
    // The mottling that frays the joints has u and v swapped, so that it does not follow the
    // stains on the face.
    return {mix(0.58f, face, ramp(0.002f, 0.014f, b.edge + mottle(v, u, 0.018f)))};
}

Texel brickTexel(float u, float v) {
    const Block b = blockAt(u, v, 4, 8);
    const float mortar = ramp(0.012f, 0.003f, b.edge);
    return {mix(0.84f + 0.24f * b.tone + 0.06f * b.light, 0.72f, mortar) + mottle(u, v, 0.2f), mortar};
}

Texel cobblesTexel(float u, float v) {
    const Cell c = cellAt(u, v, 5, 5);
    // offset.y grows downwards from the heart, so subtracting it lights each stone from above, as
    // b.light does for blocks.
    return {mix(0.55f, 0.86f + 0.2f * c.tone - 0.18f * c.offset.y, ramp(0, 0.22f, c.edge)) + mottle(u, v, 0.12f)};
}

Texel plasterTexel(float u, float v) { return {0.9f + 0.14f * clouds(u, v, 4) + 0.04f * grain(u, v, 48, 48)}; }

Texel planksTexel(float u, float v) {
    const Block b = blockAt(u, v, 1, 4);
    // Folding about the middle makes four nails of one, at x 0.04 and 0.96 and y 0.28 and 0.72. A
    // plank is four times as wide as high, hence the division by 4 that keeps them round.
    const float nail =
        ramp(0.014f, 0.006f, Vec2{0.46f - std::abs(b.x - 0.5f), (std::abs(b.y - 0.5f) - 0.22f) / 4}.length());
    // The tone also seeds the grain, so that the planks differ in their streaks.
    const float face = 0.76f + 0.16f * b.tone + 0.22f * grain(u, v, 3, 48, int(b.tone * 99)) + 0.05f * b.light;
    return {mix(0.52f, face, ramp(0, 0.012f, b.edge)) - 0.3f * nail};
}

Texel shinglesTexel(float u, float v) {
    const Block b = blockAt(u, v, 4, 4);
    // Straight sides down to y = 0.45 and a half ellipse below. A bottom corner has a rim of 1.41,
    // well past 1.02, and so falls in the dark gap.
    const float rim = Vec2{(b.x - 0.5f) * 2, std::max(0.0f, b.y - 0.45f) / 0.55f}.length();
    return {mix(0.66f + 0.36f * b.y + 0.14f * b.tone, 0.55f, ramp(0.88f, 1.02f, rim)) + mottle(u, v, 0.1f)};
}

Texel thatchTexel(float u, float v) {
    // Two layers to a tile, their edges made ragged by a grain that varies along u alone.
    const float layer = fraction(v * 2 + 0.12f * grain(u, v, 32, 1, 4));
    return {0.62f + 0.26f * std::sqrt(layer) + 0.26f * grain(u, v, 48, 4)};
}

Texel metalTexel(float u, float v) {
    const Block b = blockAt(u, v, 2, 2);
    const Vec2 rivet{std::abs(b.x - 0.5f) - 0.38f, std::abs(b.y - 0.5f) - 0.38f};
    // A bright head in a dark ring: 0.45 - 0.25 = 0.2 at the centre, and -0.25 at a distance of
    // 0.04, where the head has faded out.
    const float stud = 0.45f * ramp(0.04f, 0.02f, rivet.length()) - 0.25f * ramp(0.065f, 0.04f, rivet.length());
    const float face = 0.93f + 0.08f * b.tone + 0.1f * b.light - 0.1f * b.y + 0.07f * grain(u, v, 4, 64);
    return {mix(0.55f, face, ramp(0, 0.012f, b.edge)) + stud + mottle(u, v, 0.1f)};
}

Texel latticeTexel(float u, float v) {
    // The + 1 keeps b from going negative, where int would round the wrong way. A step of one tile
    // changes a and b by 2, so the panes' tones repeat with it.
    const float a = (u + v) * 2, b = (u - v + 1) * 2;
    // Distance to the nearest whole number, where the bars lie: a = 1.1 gives 0.1.
    const float bar = std::min(std::abs(fraction(a + 0.5f) - 0.5f), std::abs(fraction(b + 0.5f) - 0.5f));
    return {0.85f + 0.3f * bar + 0.12f * chance(int(a) % 2, int(b) % 2), ramp(0.07f, 0.04f, bar)};
}

Texel grassTexel(float u, float v) {
    const float blades = grain(u, v, 48, 20);
    return {0.84f + 0.22f * blades + mottle(u, v, 0.15f), ramp(0.35f, 1.0f, 0.7f * clouds(u, v, 3, 5) + 0.4f * blades)};
}

Texel leavesTexel(float u, float v) {
    const Cell c = cellAt(u, v, 7, 7);
    // Squaring the tone keeps most leaves near the first colour and lets a few come close to the
    // second.
    return {mix(0.68f, 0.98f + 0.3f * c.offset.y, ramp(0, 0.25f, c.edge)), c.tone * c.tone};
}

Texel woodTexel(float u, float v) { return {0.72f + 0.26f * grain(u, v, 16, 2) + 0.16f * grain(u, v, 48, 5, 1)}; }

Texel earthTexel(float u, float v) {
    const Cell c = cellAt(u, v, 9, 9);
    // About one cell in four holds a pebble.
    const float pebble = c.tone > 0.75f ? ramp(0.26f, 0.16f, c.offset.length()) : 0;
    return {0.82f + 0.22f * clouds(u, v, 4) + 0.08f * grain(u, v, 64, 64) + pebble * (0.08f - 0.9f * c.offset.y)};
}

Texel rockTexel(float u, float v) {
    const Cell c = cellAt(u, v, 3, 5);
    const float face = 0.86f + 0.14f * c.tone - 0.16f * c.offset.y + 0.06f * c.offset.x;
    return {face - 0.2f * ramp(0.1f, 0, c.edge + mottle(v, u, 0.15f)) + mottle(u, v, 0.28f)};
}

// Bends the straight grid with waves that make whole turns over the tile, two and three of 360
// degrees, so the edges still meet. fraction brings the shifted place back into the range that
// cellAt needs.
Cell wavyCell(float u, float v, int cells) {
    return cellAt(fraction(u + 0.03f * sine(v * 720)), fraction(v + 0.03f * sine(u * 1080)), cells, cells);
}

Texel waterTexel(float u, float v) { return {1 + mottle(u, v, 0.2f), 0.6f * ramp(0.2f, 0, wavyCell(u, v, 3).edge)}; }

Texel lavaTexel(float u, float v) {
    const float heat = ramp(0.6f, 0, wavyCell(u, v, 3).edge + mottle(u, v, 0.5f));
    // Full heat still gives 1, but half heat gives just 0.29, which keeps the melt narrow.
    return {0.9f + 0.3f * heat, heat * heat * 0.85f + 0.15f * heat};
}

Texel scalesTexel(float u, float v) { return {0.35f + 0.7f * shinglesTexel(fraction(u * 2), fraction(v * 2)).shade}; }

Texel clothTexel(float u, float v) { return {weave(u, v) + 0.12f * (grain(u, v, 5, 1, 3) - 0.5f)}; }

// 1 around whole numbers and 0 around halves, with soft edges at a quarter and three quarters, so
// both colours are equally wide.
float band(float t) { return ramp(0.23f, 0.27f, std::abs(fraction(t) - 0.5f)); }

Texel stripesTexel(float u, float v) { return {weave(u, v), band(u * 2 + 0.25f)}; }

Texel checksTexel(float u, float v) {
    const float joint = 0.5f - std::max(std::abs(fraction(u * 2) - 0.5f), std::abs(fraction(v * 2) - 0.5f));
    return {mix(0.75f, 1, ramp(0, 0.03f, joint)) + mottle(u, v, 0.14f), float((int(u * 2) + int(v * 2)) % 2)};
}

Texel hazardTexel(float u, float v) { return {0.98f + mottle(u, v, 0.2f), band((u + v) * 2)}; }

Texel starryTexel(float u, float v) {
    const Block b = blockAt(u, v, 2, 2);
    // Equal reach draws a four-pointed star with hollow sides: 0.56 lies 0.31 from the centre
    // along an axis, but only 0.08 along each axis on the diagonal.
    const float reach = std::sqrt(std::abs(b.x - 0.5f)) + std::sqrt(std::abs(b.y - 0.5f));
    return {weave(u, v), ramp(0.56f, 0.5f, reach + 0.1f * b.tone)};
}

Texel diamondsTexel(float u, float v) {
    // Lines of equal d are diamonds. At 0.5 they touch their neighbours and get an outline; below
    // 0.12 lies the small one in the middle.
    const float d = std::abs(fraction(u * 2) - 0.5f) + std::abs(fraction(v * 2) - 0.5f);
    return {weave(u, v) - 0.1f * ramp(0.49f, 0.51f, d),
            0.7f * ramp(0.04f, 0.015f, std::abs(d - 0.5f)) + ramp(0.15f, 0.12f, d)};
}

template <Texel (*PaintTexel)(float, float)>
Paint stock(const char* name, Colour colour, Colour second = 0) {
    // One for each texel function, painted at the first call and alive until the program ends,
    // which is why paints may hold a plain pointer to it. The name is taken at that first call
    // alone.
    static const Pattern pattern(name, PaintTexel);
    Paint paint(colour);
    paint.second = second;
    paint.pattern = &pattern;
    return paint;
}

}  // namespace

// Like named and glowing, changes a copy, so calls can be chained and a shared paint stays as it
// was.
Paint Paint::tiled(float size) const {
    Paint paint = *this;
    paint.tile = size;
    return paint;
}

Paint Paint::named(std::string_view textureName) const {
    Paint paint = *this;
    paint.name = textureName;
    return paint;
}

Paint Paint::glowing(float lightReach) const {
    Paint paint = *this;
    paint.glows = true;
    paint.reach = lightReach;
    return paint;
}

Paint glow(Colour colour, float reach) { return Paint(colour).glowing(reach); }

Paint picture(std::string_view name, Image image) {
    // isNone looks at the colour alone, so a picture needs one to count as paint. Copies of the
    // paint share one image.
    Paint paint = Paint(0xffffff).named(name);
    paint.image = std::make_shared<const Image>(std::move(image));
    return paint;
}

Paint stone(Colour colour) { return stock<stoneTexel>("stone", colour); }
Paint brick(Colour colour, Colour mortar) { return stock<brickTexel>("brick", colour, mortar); }
Paint cobbles(Colour colour) { return stock<cobblesTexel>("cobbles", colour); }
Paint plaster(Colour colour) { return stock<plasterTexel>("plaster", colour); }
Paint planks(Colour colour) { return stock<planksTexel>("planks", colour); }
Paint shingles(Colour colour) { return stock<shinglesTexel>("shingles", colour); }
Paint thatch(Colour colour) { return stock<thatchTexel>("thatch", colour); }
Paint metal(Colour colour) { return stock<metalTexel>("metal", colour); }
Paint lattice(Colour glass, Colour lead) { return stock<latticeTexel>("lattice", glass, lead); }
Paint grass(Colour colour, Colour tips) { return stock<grassTexel>("grass", colour, tips); }
Paint leaves(Colour colour, Colour tips) { return stock<leavesTexel>("leaves", colour, tips); }
Paint wood(Colour colour) { return stock<woodTexel>("wood", colour); }
Paint earth(Colour colour) { return stock<earthTexel>("earth", colour); }
Paint rock(Colour colour) { return stock<rockTexel>("rock", colour); }
Paint water(Colour deep, Colour foam) { return stock<waterTexel>("water", deep, foam); }
Paint lava(Colour crust, Colour melt) { return stock<lavaTexel>("lava", crust, melt).glowing(); }
Paint scales(Colour colour) { return stock<scalesTexel>("scales", colour); }
Paint cloth(Colour colour) { return stock<clothTexel>("cloth", colour); }
Paint stripes(Colour a, Colour b) { return stock<stripesTexel>("stripes", a, b); }
Paint checks(Colour a, Colour b) { return stock<checksTexel>("checks", a, b); }
Paint hazard(Colour a, Colour b) { return stock<hazardTexel>("hazard", a, b); }
Paint starry(Colour ground, Colour stars) { return stock<starryTexel>("starry", ground, stars); }
Paint diamonds(Colour ground, Colour motif) { return stock<diamondsTexel>("diamonds", ground, motif); }

}  // namespace kit

/*
 * Draws what recipes make as one sheet of labelled tiles. contactSheet() runs the recipes against
 * Tiles, a Disc that makes pictures of what it is given instead of files. Meshes go through View,
 * a small software renderer with a depth buffer, while sprites are pasted as they are. Tiles fill
 * rows from left to right as they arrive, and sheet() pastes them together at the end, when the
 * height is known. Plain files and scattered objects are ignored.
 */
#include "mkdisc/contact_sheet.h"

#include <algorithm>

#include "frame/text.h"
#include "mkdisc/kit/pattern.h"
#include "mkdisc/kit/skeleton.h"
#include "mkdisc/write/surfaces.h"

namespace mkdisc {
namespace {

using namespace kit;

constexpr int kSheetWidth = 1600, kModelTile = 200, kWorldTile = 800;
constexpr Colour kBackground = 0x485060;

// Draws a mesh without perspective, as large as fits.
class View {
public:
    // Depths start far below any real one because a larger z is nearer to the viewer.
    View(const Mesh& mesh, Shading shading, int side, float yaw, float pitch)
        : image_(side, side, kBackground), depths_(side * side, -1e9f) {
        Mesh shown = byTexture(mesh, shading);
        for (Piece& piece : shown.pieces) {
            // Light is applied before the mesh is turned, so it stays fixed to the model and not
            // to the viewer. Baked meshes already carry theirs.
            if (shading == Shading::Lit) light(piece);
        }
        shown = shown.turned(yaw).pitched(pitch).centred();
        const Vec size = shown.bounds().size();
        // The larger of width and height fills 86% of the tile, 172 of 200 pixels. draw() does not
        // clip, so this margin is also what keeps its pixels inside the image.
        const float scale = 0.86f * float(side) / std::max(size.x, size.y);
        for (const Piece& piece : shown.scaled(scale).at(float(side) / 2, float(side) / 2, 0).pieces) {
            const Indexed texture = textureOf(piece.paint);
            for (const auto& [a, b, c] : piece.triangles)
                draw({piece.vertices[a], piece.vertices[b], piece.vertices[c]}, texture);
        }
    }

    const Image& image() const { return image_; }

private:
    static void light(Piece& piece) {
        // Surfaces turned away from the light keep 0.6 of their brightness; a dot product of 0.5
        // gives 0.9, and from about 0.67 on it is full.
        for (Vertex& v : piece.vertices)
            v.light = v.light.times(saturate(0.6f + 0.6f * saturate(dot(v.normal, {0, 0.7f, 0.7f}))));
    }

    static Colour texel(const Indexed& texture, Vec2 uv) {
        // The fraction makes the texture repeat. The remainder catches a product that rounds up to
        // the full width, which would otherwise read past the row.
        const int x = int(fraction(uv.x) * float(texture.width)) % texture.width;
        const int y = int(fraction(uv.y) * float(texture.height)) % texture.height;
        const RwRGBA c = texture.palette[texture.indices[y * texture.width + x]];
        return Colour(c.red << 16 | c.green << 8 | c.blue).withAlpha(float(c.alpha) / 255);
    }

    void draw(const std::array<Vertex, 3>& corners, const Indexed& texture) {
        const auto& [a, b, c] = corners;
        // Twice the triangle's signed area. Triangles that face away or are seen edge-on are
        // dropped, which opens worlds towards the viewer and avoids dividing by zero below.
        const float area = cross(b.pos - a.pos, c.pos - a.pos).z;
        if (area <= 0) return;
        Bounds box = Bounds::between(a.pos, b.pos);
        box.add(c.pos);
        for (int y = int(box.low.y); y <= int(box.high.y); ++y) {
            for (int x = int(box.low.x); x <= int(box.high.x); ++x) {
                const Vec p{x + 0.5, y + 0.5, 0};
                // Each weight is a corner's share in the pixel's centre: 1 at that corner, 0 on
                // the opposite side, negative outside. Together they make 1.
                const float wa = cross(b.pos - p, c.pos - p).z / area, wb = cross(c.pos - p, a.pos - p).z / area,
                            wc = 1 - wa - wb;
                const float depth = a.pos.z * wa + b.pos.z * wb + c.pos.z * wc;
                float& nearest = depths_[y * image_.width() + x];
                // The small slack lets neighbouring triangles both cover their shared edge, so no
                // gaps show. At equal depth the later triangle wins.
                if (std::min({wa, wb, wc}) < -1e-4f || depth < nearest) continue;
                const Colour colour = texel(texture, a.uv * wa + b.uv * wb + c.uv * wc);
                // Must come before the depth is stored, or see-through parts of a texture would
                // hide what lies behind them.
                if (colour.a < 0.5f) continue;
                nearest = depth;
                // Here y points up but image rows count down, so in a tile of 200 the lowest y
                // lands in row 199.
                image_.pixel(x, image_.height() - 1 - y) =
                    colour.tinted(a.light.times(wa) + b.light.times(wb) + c.light.times(wc));
            }
        }
    }

    Image image_;
    std::vector<float> depths_;
};

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string nameIn(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Collects finished tiles with their places. The places are settled on arrival, so the order of
// the calls is the order on the sheet.
class Tiles final : public Disc {
public:
    void model(const std::string& path, const Mesh& mesh) override { show(nameIn(path), mesh, Shading::Lit); }
    void model(const std::string& path, const Rig& rig) override { model(path, rig.mesh()); }

    void scenery(const std::string& path, const Mesh& mesh, const Lighting& lighting) override {
        show(nameIn(path), baked(mesh, unshadowed(lighting)), Shading::Baked);
    }

    void world(const std::string& path, const Mesh& mesh, const Lighting& lighting) override {
        const Mesh lit = baked(mesh, lighting);
        show(nameIn(path), lit, Shading::Baked, kWorldTile, 35);
        // The second view looks straight down. The two tiles of 800 fill one row exactly.
        add(View(lit, Shading::Baked, kWorldTile, 0, 90).image(), "");
    }

    void clips(const std::string&, const Rig& rig, const std::vector<Clip>& clips) override {
        for (const Clip& clip : clips) {
            add(View(posed(rig, clip.motion, 0.35f), Shading::Lit, kModelTile / 2, -40, 10).image(), clip.name);
        }
    }

    void sprite(const std::string& path, const Image& image) override {
        // Sprites keep their own size, with a margin of 2 pixels and room below for the label.
        // Narrow ones get a tile of 100 pixels, or the label would have no width to fit in.
        add(Image(std::max(image.width(), 96) + 4, image.height() + 20, kBackground).stamp(image, 2, 2), nameIn(path));
    }

    std::vector<std::string> scripts(std::string_view) const override { return {}; }
    void file(const std::string&, Bytes) override {}
    void scatter(const std::string&, const std::string&, const Path&) override {}

    Image sheet() const {
        // At least one pixel high, even when the recipes drew nothing.
        Image sheet(kSheetWidth, std::max(bottom_, 1), kBackground);
        for (const auto& [place, tile] : tiles_) sheet.stamp(tile, int(place.x), int(place.y));
        return sheet;
    }

private:
    void show(const std::string& name, const Mesh& mesh, Shading shading, int side = kModelTile, float pitch = 15) {
        const Vec size = mesh.bounds().size();
        // The label gives the size in the mesh's own units, before View scales it, and then the
        // triangle count.
        add(View(mesh, shading, side, -28, pitch).image(),
            formatText("%s  %.2g x %.2g x %.2g  %d", name.c_str(), size.x, size.y, size.z, mesh.triangleCount()));
    }

    void add(Image tile, const std::string& label) {
        // Text is placed in fractions of the tile, so pixel sizes are converted: in a tile of 200,
        // one pixel is 0.005 and the letters are 0.04.
        const float pixel = 1 / float(tile.height());
        tile.text(label, {0.5, 1 - 9 * pixel}, 8 * pixel, 0xffffff, {.maxWidth = 0.96f});
        // A new row starts below the lowest tile so far, so tiles of different heights never
        // overlap. Eight tiles of 200 just fit; the ninth wraps.
        if (left_ + tile.width() > kSheetWidth) left_ = 0, top_ = bottom_;
        tiles_.emplace_back(Vec2{left_, top_}, tile);
        left_ += tile.width();
        bottom_ = std::max(bottom_, top_ + tile.height());
    }

    std::vector<std::pair<Vec2, Image>> tiles_;
    int left_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

}  // namespace

Image contactSheet(std::span<const Recipe> recipes) {
    Tiles tiles;
    for (const Recipe& recipe : recipes) recipe.make(tiles);
    return tiles.sheet();
}

}  // namespace mkdisc

/*
 * Regroups a mesh so that each texture has one piece. The plain colours of the whole mesh are
 * collected first and share one small swatch texture; then the pieces are walked in order, and
 * those with the same texture are merged. On the way each vertex gets its final normal and, if its
 * paint is plain, its place in the swatch.
 */
#include "mkdisc/write/surfaces.h"

#include <algorithm>
#include <bit>

#include "mkdisc/kit/pattern.h"

namespace mkdisc {
namespace {

using namespace kit;

constexpr int kSwatchWidth = 8, kSwatchHeight = 4;

// A mesh's plain colours side by side, each shaded from top to bottom. Faces take the shade by how they are turned,
// so a model keeps its form even when the game switches its lighting off.
class Swatches {
public:
    explicit Swatches(const Mesh& mesh) {
        for (const Piece& piece : mesh.pieces) {
            const Colour colour = piece.paint.colour;
            if (piece.paint.isPlain() && std::ranges::count(colours_, colour) == 0) colours_.push_back(colour);
        }
        // Rounded up to a power of two: three colours make four columns, and none makes one.
        columns_ = int(std::bit_ceil(colours_.size()));
    }

    // Aims at the middle of a column and stays half a pixel from the top and bottom, so filtering
    // doesn't blend in a neighbour. The second of three colours has u = 1.5 / 4 = 0.375, and v
    // runs from 0.125 to 0.875.
    Vec2 uv(Colour colour, float darkness) const {
        const float column = float(std::ranges::find(colours_, colour) - colours_.begin());
        return {(column + 0.5f) / float(columns_), mix(0.5f, kSwatchHeight - 0.5f, darkness) / kSwatchHeight};
    }

    // Needs at least one plain colour. The name is a hash of the colours in order, so meshes with
    // the same list share a name.
    Paint paint() const {
        std::uint32_t hash = 0;
        for (const Colour& colour : colours_)
            hash = (std::rotl(hash, 7) ^ std::bit_cast<std::uint32_t>(colour.bytes())) * 0x9E3779B1u;
        return picture("swatch_" + std::to_string(hash),
                       Image(columns_ * kSwatchWidth, kSwatchHeight, [&](float u, float v) {
                           // Spare columns repeat the last colour.
                           const size_t column = std::min(size_t(u * float(columns_)), colours_.size() - 1);
                           return colours_[column].shaded(1.06f - 0.48f * v);
                       }));
    }

private:
    std::vector<Colour> colours_;
    int columns_;
};

// Copies only vertices that a triangle uses, each once, and renumbers the corners to follow those
// already in `to`.
void append(Piece& to, const Piece& piece, const std::function<Vertex(Vertex)>& prepare) {
    std::vector<int> indexOf(piece.vertices.size(), -1);
    for (Triangle triangle : piece.triangles) {
        for (int& corner : triangle) {
            if (indexOf[corner] < 0) {
                indexOf[corner] = int(to.vertices.size());
                to.vertices.push_back(prepare(piece.vertices[corner]));
            }
            corner = indexOf[corner];
        }
        to.triangles.push_back(triangle);
    }
}

}  // namespace

Mesh byTexture(const Mesh& mesh, Shading shading, std::vector<std::vector<int>>* bones) {
    const Swatches swatches(mesh);
    Mesh result;
    std::vector<std::string> names;
    for (const Piece& piece : mesh.pieces) {
        const Paint& paint = piece.paint;
        if (piece.triangles.empty() || paint.isNone()) continue;
        const std::string name = paint.isPlain() ? "" : textureName(paint);
        const size_t index = std::ranges::find(names, name) - names.begin();
        if (index == names.size()) {
            names.push_back(name);
            result.pieces.push_back({paint.isPlain() ? swatches.paint() : paint});
        }
        append(result.pieces[index], piece, [&](Vertex vertex) {
            // The game's main light is overhead, so a face that claims to look up is always bright.
            if (paint.glows || lengthSquared(vertex.normal) == 0) vertex.normal = kAxisY;
            // A face that looks up gets 0.42 - 0.5, held at 0; one that looks down gets 0.92.
            const float darkness =
                shading == Shading::Lit ? saturate(0.42f - 0.5f * vertex.normal.y - 0.12f * vertex.normal.x) : 0;
            if (paint.isPlain()) vertex.uv = swatches.uv(paint.colour, darkness);
            return vertex;
        });
        if (bones) {
            // Must follow the append: resizing fills in this piece's node for the new vertices
            // only, and earlier ones keep theirs.
            bones->resize(names.size());
            (*bones)[index].resize(result.pieces[index].vertices.size(), piece.node);
        }
    }
    return result;
}

}  // namespace mkdisc

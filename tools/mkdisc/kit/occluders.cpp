/*
 * Tells whether a straight stretch runs into any triangle of a mesh. The constructor gathers the
 * faces, and build reorders them in place while it writes a tree of boxes to nodes_, depth first.
 * block walks that array without a stack: it steps to the next node when a box is met and jumps
 * past the whole branch when it is missed. Leaves refer to faces_ by index, so its order must not
 * change once the tree is built.
 */
#include "mkdisc/kit/occluders.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kLeafFaces = 4;

// A component near zero becomes a huge but finite factor, which keeps infinities, and the NaN of
// zero times infinity, out of meets.
float reciprocal(float v) { return 1 / (std::abs(v) < 1e-9f ? 1e-9f : v); }

bool meets(const Bounds& box, const Vec& from, const Vec& inverse) {
    const RwV3d a = scaled(box.low - from, inverse), b = scaled(box.high - from, inverse);
    // Both are fractions of the stretch, from 0 at its start to 1 at its end, so a box behind the
    // start or past the end is missed.
    const float enters = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::max(std::min(a.z, b.z), 0.0f));
    const float leaves = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::min(std::max(a.z, b.z), 1.0f));
    return enters <= leaves;
}

}  // namespace

bool Occluders::Face::crosses(const Vec& from, const Vec& stretch) const {
    const RwV3d p = cross(stretch, second), offset = from - corner;
    const float determinant = dot(first, p);
    if (determinant == 0) return false;
    const float u = dot(offset, p) / determinant;
    if (u < 0 || u > 1) return false;
    const RwV3d q = cross(offset, first);
    const float v = dot(stretch, q) / determinant, t = dot(second, q) / determinant;
    // Strict at both ends: a face that the stretch merely starts or ends on does not block it.
    return v >= 0 && u + v <= 1 && t > 0 && t < 1;
}

Occluders::Occluders(const Mesh& mesh) {
    for (const Piece& piece : mesh.pieces) {
        if (piece.paint.glows) continue;
        for (const auto& [a, b, c] : piece.triangles) {
            const Vec corner = piece.vertices[a].pos;
            faces_.push_back({corner, piece.vertices[b].pos - corner, piece.vertices[c].pos - corner});
        }
    }
    if (!faces_.empty()) build(0, int(faces_.size()));
}

void Occluders::build(int first, int count) {
    const auto begin = faces_.begin() + first, end = begin + count;
    const auto middleOf = [](const Face& face) -> Vec { return face.corner + (face.first + face.second) / 3; };
    Bounds bounds, middles;
    for (auto face = begin; face != end; ++face) {
        bounds.add(face->corner);
        bounds.add(face->corner + face->first);
        bounds.add(face->corner + face->second);
        middles.add(middleOf(*face));
    }
    // An index and not a reference, because the recursive calls below grow nodes_ and may move it.
    const size_t node = nodes_.size();
    nodes_.push_back({bounds, 0, first, count <= kLeafFaces ? count : 0});

    if (count > kLeafFaces) {
        // Floors and walls are set apart from small things first: mixed in, they would make every box huge.
        const Vec size = middles.size();
        const int axis = greatest(3, [&](int a) { return along(size, a); });
        // An edge is large when longer than about 0.41 of the box's diagonal. For a box of 10 by 0
        // by 10 that is 200 / 6 = 33.3, or edges beyond 5.8.
        const float large = lengthSquared(bounds.size()) / 6;
        auto split = std::partition(begin, end, [&](const Face& f) {
            return std::max(lengthSquared(f.first), lengthSquared(f.second)) > large;
        });
        if (split == begin || split == end) {
            const float plane = along(middles.centre(), axis);
            split = std::partition(begin, end, [&](const Face& f) { return along(middleOf(f), axis) < plane; });
        }
        // When all middles coincide neither split parts the faces, so they are halved by number.
        // Both halves thus have faces, and the recursion ends.
        const int before = split == begin || split == end ? count / 2 : int(split - begin);
        build(first, before);
        build(first + before, count - before);
    }
    // Known only now that both branches are written. For a root with two leaves, the nodes' next
    // are 3, 2 and 3.
    nodes_[node].next = int(nodes_.size());
}

bool Occluders::block(const Vec& from, const Vec& stretch) const {
    const Vec inverse{reciprocal(stretch.x), reciprocal(stretch.y), reciprocal(stretch.z)};
    for (size_t i = 0; i < nodes_.size();) {
        const Node& node = nodes_[i];
        if (!meets(node.bounds, from, inverse)) {
            i = node.next;
            continue;
        }
        for (int f = node.firstFace; f < node.firstFace + node.faceCount; ++f) {
            if (faces_[f].crosses(from, stretch)) return true;
        }
        ++i;
    }
    return false;
}

}  // namespace kit

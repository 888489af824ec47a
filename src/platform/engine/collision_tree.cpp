/*
 * Turns a geometry's triangles into a flat tree of boxes. The set is split again and again until a
 * part has at most four triangles, and such a leaf copies them to the end of one shared array. A
 * node is appended before its children, which gives the depth-first order.
 */
#include "platform/engine/collision_tree.h"

#include "platform/engine/triangle_split.h"

namespace {

constexpr std::size_t kLeafTriangles = 4;

void addNode(CollisionTree& tree, const RpGeometry& geometry, std::span<BoxedTriangle> triangles) {
    // An index, not a reference: the recursive calls push to `nodes` and may move its contents.
    const std::size_t self = tree.nodes.size();
    tree.nodes.push_back({.box = boxAround(triangles)});
    if (triangles.size() > kLeafTriangles) {
        const TriangleSplit split = splitTriangles(triangles);
        addNode(tree, geometry, split.left);
        addNode(tree, geometry, split.right);
    } else {
        restoreFileOrder(triangles);
        tree.nodes[self].firstTriangle = static_cast<int>(tree.triangles.size());
        tree.nodes[self].numTriangles = static_cast<int>(triangles.size());
        for (const BoxedTriangle& boxed : triangles) tree.triangles.push_back(collisionTriangle(geometry, boxed.index));
    }
    // Known only once everything below has been added. Six triangles split three and three give
    // nodes 0, 1 and 2 with `after` 3, 2 and 3, and leaves that start at triangles 0 and 3.
    tree.nodes[self].after = static_cast<int>(tree.nodes.size());
}

}  // namespace

RpCollisionTriangle collisionTriangle(const RpGeometry& geometry, int index) {
    const auto [a, b, c] = geometry.triangles[index].vertIndex;
    const std::vector<RwV3d>& v = geometry.vertices;
    return {unit(areaVector(v[a], v[b], v[c])), v[a], index, {v[a], v[b], v[c]}};
}

CollisionTree buildCollisionTree(const RpGeometry& geometry) {
    std::vector<BoxedTriangle> triangles = boxTriangles(geometry);
    // Done before any split, so that triangles without area neither stretch a box nor take up room
    // in a leaf.
    std::erase_if(triangles, [&](const BoxedTriangle& boxed) {
        return collisionTriangle(geometry, boxed.index).normal == RwV3d{};
    });
    CollisionTree tree;
    tree.triangles.reserve(triangles.size());
    if (!triangles.empty()) addNode(tree, geometry, triangles);
    return tree;
}

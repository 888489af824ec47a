/*
 * Works out sector boxes by walking the world's tree of planes, and brightens the vertex colours
 * of single sectors.
 */
#include "world/sectors.h"

#include <vector>

#include "frame/maths.h"
#include "platform/engine/bounds.h"
#include "platform/engine/geometry.h"
#include "platform/engine/world.h"

namespace {

// Clamped before it becomes a byte, which would otherwise wrap: 200 brightened by 0.5 is 327, and
// gives 255.
std::uint8_t brightened(std::uint8_t channel, float by) {
    return toByte(clampTo(toInt(255.0f * by + channel), 0, 255));
}

}  // namespace

void WorldSetupSectorBoundingBoxes(RpWorld* world) {
    struct Branch {
        RpSectorLink link;
        RwBBox box;
    };
    std::vector<Branch> pending{{world->root, world->boundingBox}};
    while (!pending.empty()) {
        auto [link, box] = pending.back();
        pending.pop_back();
        // Follows the left branches down to a leaf and leaves each right one pending with its own
        // copy of the box. The two may overlap: along an axis from 0 to 10, a leftValue of 6 and a
        // rightValue of 5 give 0 to 6 and 5 to 10.
        while (!link.isLeaf) {
            const RpPlaneSector& plane = world->planes[link.index];
            pending.push_back({plane.right, box});
            component(pending.back().box.inf, plane.axis) = plane.rightValue;
            component(box.sup, plane.axis) = plane.leftValue;
            link = plane.left;
        }
        world->sectors[link.index].boundingBox = box;
    }
}

void flashWorldAmbient(RpWorldSector& sector, const RwRGBAReal& colour) {
    if (!sector.geometry) return;
    for (RwRGBA& vertex : sector.geometry->colors) {
        vertex.red = brightened(vertex.red, colour.red);
        vertex.green = brightened(vertex.green, colour.green);
        vertex.blue = brightened(vertex.blue, colour.blue);
    }
}

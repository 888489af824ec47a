/*
 * Builds worlds out of geometry and keeps track of what has been put in them. The triangles are
 * halved again and again until each group is small enough for a sector, and the planes record the
 * cuts as a tree whose links lead to further planes or to sectors. Members are not owned: the
 * world lists them and each points back at its world, and the two sides change together.
 * Destroying a world only clears those pointers.
 */
#include "platform/engine/world.h"

#include "platform/engine/camera.h"
#include "platform/engine/free_list.h"
#include "platform/engine/light.h"
#include "platform/engine/triangle_split.h"

namespace {

// Smaller sectors cull more closely but cost more draw calls.
constexpr std::size_t kSectorTriangles = 384;

// Cuts a geometry into a world's sectors and planes.
class SectorBuilder {
public:
    SectorBuilder(RpWorld& world, const RpGeometry& source)
        : world_(world), source_(source), renumbered_(source.vertices.size(), -1) {}

    bool build() {
        std::vector<BoxedTriangle> triangles = boxTriangles(source_);
        world_.boundingBox = boxAround(triangles);
        world_.root = addBranch(triangles);
        // A sector whose geometry could not be created does not stop the cutting, so failures are
        // looked for here, at the end.
        return std::ranges::all_of(world_.sectors, [](const RpWorldSector& sector) { return sector.geometry.get(); });
    }

private:
    // No triangles at all still give one sector. 1000 triangles become halves of 500 and then four
    // sectors of 250, with three planes.
    RpSectorLink addBranch(std::span<BoxedTriangle> triangles) {
        if (triangles.size() <= kSectorTriangles) return addSector(triangles);
        const auto [axis, left, right] = splitTriangles(triangles);
        // Triangles are divided by their centres, so the halves may overlap; that is why both the
        // left's upper and the right's lower limit are kept. The branches are built before this
        // plane is pushed, so it comes after all the planes below it, and the root plane is last.
        world_.planes.push_back({axis, component(boxAround(left).sup, axis), component(boxAround(right).inf, axis),
                                 addBranch(left), addBranch(right)});
        return {false, static_cast<int>(world_.planes.size()) - 1};
    }

    RpSectorLink addSector(std::span<BoxedTriangle> triangles) {
        // Splitting shuffled the triangles; sorting makes a sector's order that of the source
        // again.
        restoreFileOrder(triangles);
        const RwBBox box = boxAround(triangles);
        world_.sectors.push_back({box, box, Ref<RpGeometry>::adopt(extract(triangles))});
        return {true, static_cast<int>(world_.sectors.size()) - 1};
    }

    RpGeometry* extract(std::span<const BoxedTriangle> triangles) {
        RpGeometry* part = RpGeometryCreate(0, kGeometryPrelit | kGeometryModulateMaterialColor);
        if (!part) return nullptr;
        part->materials = source_.materials;
        for (const BoxedTriangle& boxed : triangles) {
            RpTriangle triangle = source_.triangles[boxed.index];
            // The first use of a vertex copies it and later uses share the copy: source vertices
            // 7, 9, 7 become 0, 1, 0.
            for (int& vertex : triangle.vertIndex) vertex = copyVertex(*part, vertex);
            part->triangles.push_back(triangle);
        }
        // Resets just the entries that this sector used, ready for the next one. The numbers come
        // from the source, since the part's triangles already hold the new ones. A vertex on a
        // border is copied into every sector that uses it.
        for (const BoxedTriangle& boxed : triangles) {
            for (int vertex : source_.triangles[boxed.index].vertIndex) renumbered_[vertex] = -1;
        }
        part->boundingSphere = RpGeometryCalcBoundingSphere(part);
        return part;
    }

    int copyVertex(RpGeometry& part, int vertex) {
        if (renumbered_[vertex] < 0) {
            renumbered_[vertex] = static_cast<int>(part.vertices.size());
            part.vertices.push_back(source_.vertices[vertex]);
            // The source needs a normal, a colour and texture coordinates for every vertex that a
            // triangle uses.
            part.normals.push_back(source_.normals[vertex]);
            part.colors.push_back(source_.colors[vertex]);
            part.texCoords.push_back(source_.texCoords[vertex]);
        }
        return renumbered_[vertex];
    }

    RpWorld& world_;
    const RpGeometry& source_;
    std::vector<int> renumbered_;  // each source vertex's place in the sector being made
};

template <class T>
void removeMember(RpWorld* world, std::vector<T*> RpWorld::*list, T* member) {
    // A member of another world, or of none, is left as it is.
    if (!world || member->world != world) return;
    std::erase(world->*list, member);
    member->world = nullptr;
}

template <class T>
void addMember(RpWorld* world, std::vector<T*> RpWorld::*list, T* member) {
    // Leaves the old world first, so a member is never in two worlds, nor twice in one.
    removeMember(member->world, list, member);
    (world->*list).push_back(member);
    member->world = world;
}

template <class T>
void disown(const std::vector<T*>& members) {
    // The lists are about to go, so only the pointers are cleared; removeMember would erase from
    // the list being walked.
    for (T* member : members) member->world = nullptr;
}

}  // namespace

RpWorld* RpWorldCreate(const RwBBox& box) {
    const RpGeometry nothing;
    // An empty geometry still makes one sector, so sectors[0] exists and can take the given box.
    RpWorld* world = RpWorldCreateFromGeometry(&nothing);
    if (world) world->boundingBox = world->sectors[0].boundingBox = box;
    return world;
}

RpWorld* RpWorldCreateFromGeometry(const RpGeometry* geometry) {
    auto* world = createObject<RpWorld>();
    if (!world || !SectorBuilder(*world, *geometry).build()) {
        destroyObject(world);
        return nullptr;
    }
    world->materials = geometry->materials;
    world->collision = buildCollisionTree(*geometry);
    return world;
}

void RpWorldDestroy(RpWorld* world) {
    if (!world) return;
    disown(world->atomics);
    disown(world->clumps);
    disown(world->lights);
    disown(world->cameras);
    destroyObject(world);
}

void RpWorldAddAtomic(RpWorld* world, RpAtomic* atomic) { addMember(world, &RpWorld::atomics, atomic); }
void RpWorldRemoveAtomic(RpWorld* world, RpAtomic* atomic) { removeMember(world, &RpWorld::atomics, atomic); }
void RpWorldAddLight(RpWorld* world, RpLight* light) { addMember(world, &RpWorld::lights, light); }
void RpWorldRemoveLight(RpWorld* world, RpLight* light) { removeMember(world, &RpWorld::lights, light); }
void RpWorldAddCamera(RpWorld* world, RwCamera* camera) { addMember(world, &RpWorld::cameras, camera); }
void RpWorldRemoveCamera(RpWorld* world, RwCamera* camera) { removeMember(world, &RpWorld::cameras, camera); }

void RpWorldAddClump(RpWorld* world, RpClump* clump) {
    addMember(world, &RpWorld::clumps, clump);
    for (RpAtomic* atomic : clump->atomics) RpWorldAddAtomic(world, atomic);
}

void RpWorldRemoveClump(RpWorld* world, RpClump* clump) {
    removeMember(world, &RpWorld::clumps, clump);
    // Atomics that have since moved to another world stay there.
    for (RpAtomic* atomic : clump->atomics) RpWorldRemoveAtomic(world, atomic);
}

void RpWorldLock(RpWorld* world) {
    for (RpWorldSector& sector : world->sectors) RpGeometryLock(sector.geometry);
}

void RpWorldUnlock(RpWorld* world) {
    for (RpWorldSector& sector : world->sectors) RpGeometryUnlock(sector.geometry);
}

// Sectors come in the order they were cut, the lower side of each split first, until the callback
// returns false.
void RpWorldForAllWorldSectors(RpWorld* world, FunctionRef<bool(RpWorldSector&)> callback) {
    for (RpWorldSector& sector : world->sectors) {
        if (!callback(sector)) return;
    }
}

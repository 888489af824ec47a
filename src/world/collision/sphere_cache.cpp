#include "world/collision/sphere_cache.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "platform/engine/atomic.h"

namespace {

struct CacheEntry {
    int stamp = 0;                   // the frame of its last use
    RpGeometry* geometry = nullptr;  // counted as a reference, so that no other geometry can take its address
    std::vector<TriSphere> spheres;
};

std::array<CacheEntry, 32> sphere_cache;

void release(CacheEntry& entry) {
    if (entry.geometry) releaseRef(entry.geometry);
    entry = {};
}

// An empty entry, or else the one unused for longest; but never one that this frame has used.
CacheEntry* findRoom() {
    CacheEntry* oldest = nullptr;
    for (CacheEntry& entry : sphere_cache) {
        if (!entry.geometry) return &entry;
        if (entry.stamp < (oldest ? oldest->stamp : framecnt)) oldest = &entry;
    }
    return oldest;
}

TriSphere sphereRound(const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    const RwV3d centre = (a + b + c) * 0.33333334f;
    const float furthest =
        std::fmax(distanceSquared(centre, a), std::fmax(distanceSquared(centre, b), distanceSquared(centre, c)));
    return {centre, std::sqrt(furthest)};
}

}  // namespace

const TriSphere* add_atomic_to_sphere_cache(RpAtomic* atomic) {
    RpGeometry* geometry = atomic->geometry;
    for (CacheEntry& entry : sphere_cache) {
        if (entry.geometry != geometry) continue;
        entry.stamp = framecnt;
        return entry.spheres.data();
    }

    CacheEntry* entry = findRoom();
    if (!entry) return nullptr;
    release(*entry);
    ++geometry->refCount;
    entry->stamp = framecnt;
    entry->geometry = geometry;
    entry->spheres.reserve(geometry->triangles.size());
    for (const RpTriangle& triangle : geometry->triangles) {
        const auto& [a, b, c] = triangle.vertIndex;
        entry->spheres.push_back(sphereRound(geometry->vertices[a], geometry->vertices[b], geometry->vertices[c]));
    }
    return entry->spheres.data();
}

void close_sphere_cache() {
    for (CacheEntry& entry : sphere_cache) release(entry);
}

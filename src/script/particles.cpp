/*
 * Keeps each pool as a heap array on its instance, with the live particles packed at the front and
 * numParticles marking where they end. The init functions and instSetup_particle_inst all pass
 * through makePool, and both add functions go through append. Deletion takes two steps: the delete
 * functions only mark, and compactParticles later closes the gaps, while remove_particle closes
 * its gap at once. Closing a gap moves particles from the end, so an index or reference held
 * across it may name another particle.
 */
#include "script/particles.h"

#include <algorithm>
#include <memory>

#include "frame/memory.h"
#include "script/particle_triangle.h"

namespace {

template <typename T>
T* allocateZeroed(int count) {
    // Even a count of 0 asks for one element, so a null result means a failed allocation or a
    // negative count, not an empty pool.
    if (count < 0) return nullptr;
    auto* block = static_cast<T*>(_rwDolphinHeapCalloc(std::max(count, 1), sizeof(T)));
    if (block) std::uninitialized_value_construct_n(block, count);
    return block;
}

// Pools made for strings have no vertex records, whatever their group length.
enum class PoolShape { Single, String };

int makePool(Instance* pool, InstanceCode code, InstanceCode draw, int capacity, int groupLength, PoolShape shape) {
    if (!pool) return kNoSlot;
    // Releases any pool the instance already has, and leaves both counts at 0 until the new arrays
    // exist.
    freeParticles(pool);
    pool->code = code;
    pool->drawCode = draw;
    pool->groupLength = groupLength;
    pool->destBlend = RwBlendFunction::One;
    pool->radius = kPoolRadius;

    const bool withTriangles = shape == PoolShape::Single;
    pool->particles = allocateZeroed<Particle>(capacity);
    if (pool->particles && withTriangles) pool->triangles = allocateZeroed<ParticleTriangle>(capacity);
    if (!pool->particles || (withTriangles && !pool->triangles)) {
        del_inst(pool);
        return kNoSlot;
    }
    pool->maxParticles = capacity;
    return pool->index;
}

// Makes the next `count` particles live, and returns the index of the first (where they would begin, for none).
int append(Instance* pool, int count, const RwV3d& pos, float size, RwTexture* texture, RwRGBA rgba) {
    const int first = pool->numParticles;
    // Room is tested by subtraction so that a huge count cannot overflow. With 8 of 10 in use, a
    // count of 3 exceeds the 2 left and the whole request is refused.
    if (!pool->particles || count < 0 || first < 0 || count > pool->maxParticles - first) return kNoParticle;
    // The count grows first because liveParticles spans only what it covers. Angle and effect
    // words are not reset here.
    pool->numParticles += count;
    for (Particle& particle : liveParticles(pool).subspan(first)) {
        particle.pos = pos;
        particle.size = size;
        particle.texture = texture;
        particle.rgba = rgba;
        particle.state = kParticleLive;
    }
    return first;
}

// Whether `count` particles from `first` on are all in use.
bool holds(const Instance* pool, const Particle& first, int count) {
    if (!pool || !pool->particles) return false;
    const std::ptrdiff_t index = &first - pool->particles;
    // With 8 in use and a group of 4, the first index may be at most 4. A count of 0 is tested as
    // 1.
    return index >= 0 && index <= pool->numParticles - std::max(count, 1);
}

void mark(Instance* pool, Particle& particle) {
    particle.state = kParticleMarked;
    // A pending deletion must not turn into a mere compaction.
    if (pool->deleteState == DeleteState::InUse) pool->deleteState = DeleteState::Compacting;
}

}  // namespace

int init_particle_inst(const RwV3d& pos, InstanceCode code, InstanceCode draw, int capacity) {
    return instSetup_particle_inst(init_inst(pos, kUntyped, InstanceKind::Particles, nullptr), code, draw, capacity);
}

int init_string_particle_inst(const RwV3d& pos, InstanceCode code, InstanceCode draw, int capacity, int groupLength) {
    Instance* pool = instanceAt(init_inst(pos, kUntyped, InstanceKind::Particles, code));
    // A negative group length is none: as it stands, every group would shrink the count and the compaction would
    // walk off the end of the pool.
    return makePool(pool, code, draw, capacity, std::max(groupLength, 0), PoolShape::String);
}

int instSetup_particle_inst(int slot, InstanceCode code, InstanceCode draw, int capacity) {
    return makePool(instanceAt(slot), code, draw, capacity, 0, PoolShape::Single);
}

int add_particle(Instance* pool, const RwV3d& pos, float size, float angle, RwTexture* texture, RwRGBA rgba) {
    const int index = pool ? append(pool, 1, pos, size, texture, rgba) : kNoParticle;
    if (index != kNoParticle) pool->particles[index].angle = angle;
    return index;
}

int add_string_particle(Instance* pool, const RwV3d& pos, float size, RwTexture* texture, RwRGBA rgba) {
    return pool ? append(pool, pool->groupLength, pos, size, texture, rgba) : kNoParticle;
}

void delete_particle(Instance* pool, Particle& particle) {
    if (holds(pool, particle, 1)) mark(pool, particle);
}

// The particle must be the first of its group, since compactParticles reads no other state in it.
void delete_string_particle(Instance* pool, Particle& first) {
    if (pool && holds(pool, first, pool->groupLength)) mark(pool, first);
}

void remove_particle(Instance* pool, Particle& particle) {
    if (!holds(pool, particle, 1)) return;
    // Removing index 2 of 5 puts particle 4 there, so a forward loop has to visit index 2 again.
    particle = pool->particles[--pool->numParticles];
    particle.state = kParticleLive;
}

void compactParticles(Instance* pool) {
    if (!pool->particles) return;
    const bool single = pool->groupLength == 0;
    const int stride = single ? 1 : pool->groupLength;
    // Going backwards means that whatever is moved from the end has already been checked. With 1
    // and 4 of five loose particles marked, 4 is dropped, then 3 fills place 1. Groups are counted
    // from the end, so numParticles must be a multiple of the stride.
    for (int start = pool->numParticles - stride; start >= 0; start -= stride) {
        Particle* group = &pool->particles[start];
        // The comparison is exact: kParticleChanged set on a mark gives 0xF002, and the particle
        // stays.
        if (group->state != kParticleMarked) continue;
        pool->numParticles -= stride;
        // The group removed was the last one, so there is nothing to move.
        if (pool->numParticles <= start) continue;
        std::copy_n(&pool->particles[pool->numParticles], stride, group);
        if (single) group->state = kParticleLive;
    }
}

void freeParticles(Instance* pool) {
    if (pool->particles) _rwDolphinHeapFree(pool->particles);
    if (pool->triangles) _rwDolphinHeapFree(pool->triangles);
    // Cleared pointers and counts make a second call harmless and let append refuse the pool.
    pool->particles = nullptr;
    pool->triangles = nullptr;
    pool->numParticles = 0;
    pool->maxParticles = 0;
}

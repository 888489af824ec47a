// Particle pools. One instance owns a pool, moves its particles in its code callback and draws them in its draw
// callback. The particles in use are always the first `numParticles`. In a grouped ("string") pool, each run of
// `groupLength` particles is one ribbon or chain, added and removed together.
#pragma once

#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

#include "script/instance.h"

inline constexpr int kNoParticle = -1;
inline constexpr float kPoolRadius = 0.5f;

// Values of Particle::state. An effect may keep others in it while the particle is in use.
inline constexpr int kParticleHidden = -1;  // not drawn this frame
inline constexpr int kParticleLive = 3;
inline constexpr int kParticleMarked = 0xF000;  // goes at the end of the frame

// A bit that effects set in the state of a particle that they have moved or recoloured. It also takes back a mark.
inline constexpr int kParticleChanged = 0x2;

struct Particle {
    RwV3d pos;  // camera space in a HUD pool
    float size = 0.0f;
    float angle = 0.0f;  // degrees
    RwRGBA rgba;
    RwTexture* texture = nullptr;
    int state = 0;
    alignas(8) std::byte effectWork[56] = {};
};

// The particle's effect words as the effect's own struct. They are zero when the pool is made; after that a new
// particle finds what the last one in its place left, and T's default values are never applied.
template <typename T>
T& effectWork(Particle& particle) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof particle.effectWork && alignof(T) <= 8);
    return *std::launder(reinterpret_cast<T*>(particle.effectWork));
}

template <typename T>
const T& effectWork(const Particle& particle) {
    return effectWork<T>(const_cast<Particle&>(particle));
}

// The particles in use at this moment.
inline std::span<Particle> liveParticles(const Instance* pool) {
    if (!pool->particles || pool->numParticles <= 0) return {};
    return {pool->particles, static_cast<std::size_t>(pool->numParticles)};
}

// `for (std::span<Particle> group : liveGroups(pool))` walks the groups in use. A null pool has none.
struct ParticleGroups {
    struct Iterator {
        Particle* first;
        int length;

        std::span<Particle> operator*() const { return {first, static_cast<std::size_t>(length)}; }
        void operator++() { first += length; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {particles.data(), length}; }
    Iterator end() const { return {particles.data() + particles.size(), length}; }

    std::span<Particle> particles;
    int length = 0;
};

inline ParticleGroups liveGroups(const Instance* pool) {
    return pool && pool->groupLength > 0 ? ParticleGroups{liveParticles(pool), pool->groupLength} : ParticleGroups{};
}

// The particle at an index that add_particle or add_string_particle returned; null for kNoParticle.
inline Particle* particleAt(const Instance* pool, int index) {
    return index >= 0 && index < pool->numParticles ? &pool->particles[index] : nullptr;
}

// Each returns the pool's slot, or kNoSlot. A grouped pool's capacity counts particles, not groups.
int init_particle_inst(const RwV3d& pos, InstanceCode code, InstanceCode draw, int capacity);
int init_string_particle_inst(const RwV3d& pos, InstanceCode code, InstanceCode draw, int capacity, int groupLength);

// Gives an existing object a pool. Without the memory for it the object is deleted and the result is kNoSlot.
int instSetup_particle_inst(int slot, InstanceCode code, InstanceCode draw, int capacity);

// Each returns the index of the (first) new particle, or kNoParticle when the pool is full or null. In a pool of
// loose particles (group length 0) add_string_particle adds an empty group: nothing, and returns numParticles.
int add_particle(Instance* pool, const RwV3d& pos, float size, float angle, RwTexture* texture, RwRGBA rgba);
int add_string_particle(Instance* pool, const RwV3d& pos, float size, RwTexture* texture, RwRGBA rgba);

// Mark a particle, or the group that starts at it, to go in this frame's deletion pass. Until then no index moves.
void delete_particle(Instance* pool, Particle& particle);
void delete_string_particle(Instance* pool, Particle& first);

// Removes a particle at once: the last one takes its place.
void remove_particle(Instance* pool, Particle& particle);

// For the deletion pass.
void compactParticles(Instance* pool);
void freeParticles(Instance* pool);

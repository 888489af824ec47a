// The small steps that most effects are made of.
#pragma once

#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"

inline constexpr RwRGBA kOpaqueWhite{255, 255, 255, 255};

constexpr RwRGBA withAlpha(RwRGBA colour, int alpha) { return {colour.red, colour.green, colour.blue, toByte(alpha)}; }

// A new unturned particle; null when the pool is full.
inline Particle* addSprite(Instance* pool, const RwV3d& pos, float size, RwTexture* texture, RwRGBA colour) {
    return particleAt(pool, add_particle(pool, pos, size, 0.0f, texture, colour));
}

// The particles of one group of a grouped pool.
inline std::span<Particle> particleGroup(const Instance* pool, int group) {
    return liveParticles(pool).subspan(group * pool->groupLength, pool->groupLength);
}

inline int particleGroupCount(const Instance* pool) {
    return pool->groupLength > 0 ? pool->numParticles / pool->groupLength : 0;
}

// Every node takes the place of the one before it. The head stays.
inline void shiftNodes(std::span<Particle> nodes) {
    for (std::size_t i = nodes.size(); i-- > 1;) nodes[i].pos = nodes[i - 1].pos;
}

// Lowers the alpha, stopping at 0. True when it would have gone below that.
inline bool fadesOut(Particle& particle, int step) {
    const int alpha = particle.rgba.alpha - step;
    particle.rgba.alpha = toByte(alpha < 0 ? 0 : alpha);
    return alpha < 0;
}

// Raises it, stopping at 255. True when it would have gone above that.
inline bool brightensFully(Particle& particle, int step) {
    const int alpha = particle.rgba.alpha + step;
    particle.rgba.alpha = toByte(alpha > 255 ? 255 : alpha);
    return alpha > 255;
}

// Turns a velocity toward a unit direction by a share of its speed, which stays the same.
inline void steerToward(RwV3d& velocity, const RwV3d& direction, float share) {
    const float speed = RwV3dLength(velocity);
    velocity = unit(velocity + direction * (share * speed)) * speed;
}

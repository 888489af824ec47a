/*
 * Scatters smoke sprites over a disc, once, when the fog is made. create_fog_inst sizes a particle
 * pool by area and density, then calls tryPuff that many times; a call may add nothing, so the
 * pool can end up with fewer puffs than tries.
 */
#include "world/weather/ground_fog.h"

#include <numbers>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/heights.h"

namespace {

struct GroundFog {
    bool followGround = false;
    float radius = 0.0f;
    float alpha = 0.0f;
    float spin = 0.0f;
};

struct Puff {
    float spin;
};

void tryPuff(Instance* pool, const GroundFog& fog, float size) {
    const float angle = kFullTurn * randOneNew();
    RwV3d pos = pool->pos;
    pos.x += fog.radius * randOneNew() * std::sin(angle);
    pos.z += fog.radius * randOneNew() * std::cos(angle);
    if (fog.followGround) pos.y = get_hi(pos) + size / 3.5f;

    // Fades with distance from the centre: with alpha 0.5 and radius 10, a puff 5 away gets 63.75.
    // Height counts too, and beyond the radius the result is negative, which the next test drops.
    const float alpha = 255.0f * fog.alpha * (fog.radius - RwV3dDistance(pos, pool->pos)) / fog.radius;
    if (alpha < 1.0f) return;

    const RwRGBA colour{255, 255, 255, toByte(alpha)};
    Particle* puff = particleAt(pool, add_particle(pool, pos, size, 0.0f, sprites[kSpriteSmoke], colour));
    if (!puff) return;
    puff->angle = 359.0f * randOneNew();
    effectWork<Puff>(*puff).spin = fog.spin * randOnePMNew();
}

}  // namespace

void create_fog_inst(const RwV3d& pos, bool followGround, float radius, float alpha, float spin, float size,
                     float density) {
    // Radius 2 and density 0.5 give about 628 tries.
    const int count = toInt(100.0f * std::numbers::pi_v<float> * square(radius) * density);
    Instance* pool = instanceAt(init_particle_inst(pos, nullptr, fastsprites_drawcode, count));
    if (!pool) return;

    pool->destBlend = RwBlendFunction::InvSrcAlpha;
    pool->radius = radius;
    const GroundFog& fog = record<GroundFog>(pool) = {followGround, radius, alpha, spin};
    for (int i = 0; i < count; ++i) tryPuff(pool, fog, size);
}

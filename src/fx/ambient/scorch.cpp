/*
 * Keeps each mark as two entries at the same index, a particle and the triangle that lays it on
 * the surface, and the two arrays must stay in step. createBurn works the triangle out once, when
 * the mark is laid. spotsCode then changes only colours, cooling a mark before it fades it. Both
 * work on the level's pool under spots_id and drop marks through removeSpot.
 */
#include "fx/ambient/scorch.h"

#include "fx/draw/batch.h"
#include "fx/effect_steps.h"
#include "script/particle_triangle.h"
#include "world/level.h"

namespace {

constexpr float kLift = 0.002f;
constexpr int kCoolingStep = 4;
constexpr float kSpotApexV = 0.134f;  // where the apex lies in a spot's picture: rounder than a sprite's

struct Spot {
    int phases;
};

// Keeps the order of the rest, so that the first is always the oldest and newer marks lie on top.
void removeSpot(Instance* pool, int index) {
    // With five marks and index 2, the count drops to 4 first, so the loop copies 3 to 2 and 4 to
    // 3 and stops at the old last mark.
    --pool->numParticles;
    for (int i = index; i < pool->numParticles; ++i) {
        pool->particles[i] = pool->particles[i + 1];
        pool->triangles[i] = pool->triangles[i + 1];
    }
}

ParticleTriangle lyingTriangle(const Particle& spot, const RwV3d& normal) {
    RwV3d right = unit(cross(kAxisY, normal));
    if (RwV3dZeroLength(right)) right = kAxisX;  // on level ground
    right = transformVector(right, rotationMatrix(normal, spot.angle));
    const RwV3d up = cross(normal, right);
    const float half = 0.5f * spot.size;
    const RwV3d& centre = spot.pos;
    return {{vertexAt(centre + up * (kApexDistance * half), spot.rgba, 0.5f, kSpotApexV),
             vertexAt(centre - up * (kBaseDistance * half) + right * half, spot.rgba, 1.0f, 1.0f),
             vertexAt(centre - up * (kBaseDistance * half) - right * half, spot.rgba, 0.0f, 1.0f)}};
}

// True once it is black.
bool cool(RwRGBA& colour) {
    // The test stops a channel at zero instead of letting it go negative: 10 becomes 6, then 2,
    // then 0.
    for (std::uint8_t* channel : {&colour.red, &colour.green, &colour.blue}) {
        *channel = toByte(*channel > kCoolingStep ? *channel - kCoolingStep : 0);
    }
    return colour.red == 0 && colour.green == 0 && colour.blue == 0;
}

}  // namespace

Instance* createBurn(RwV3d& position, const RwV3d& normal, RwTexture* texture, int phases, RwRGBA colour, float size) {
    Instance* pool = instanceAt(spots_id);
    if (!pool) return nullptr;
    if (pool->numParticles > 0 && pool->numParticles == pool->maxParticles) removeSpot(pool, 0);

    const RwV3d facing = unit(normal);
    position += facing * kLift;
    const int index = add_particle(pool, position, size, 360.0f * randOneNew(), texture, colour);
    if (index == kNoParticle) return nullptr;
    effectWork<Spot>(pool->particles[index]).phases = phases;
    pool->triangles[index] = lyingTriangle(pool->particles[index], facing);
    return pool;
}

void spotsCode(Instance* pool) {
    for (int i = 0; i < pool->numParticles;) {
        Particle& spot = pool->particles[i];
        int& phases = effectWork<Spot>(spot).phases;
        if (phases & kBurnCools) {
            if (cool(spot.rgba)) phases &= ~kBurnCools;
        } else if ((phases & kBurnFades) && fadesOut(spot, 1)) {
            // The next mark slides into slot i, so i stays put. `spot` and `phases` now refer to
            // that other mark, hence the jump past the rest of the body.
            removeSpot(pool, i);
            continue;
        }
        // The corners hold their own copies of the colour, so a change to the particle alone would
        // not reach them.
        for (RwIm3DVertex& corner : pool->triangles[i].vertices) corner.color = spot.rgba;
        ++i;
    }
}

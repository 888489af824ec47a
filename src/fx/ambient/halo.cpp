/*
 * Makes pools of camera-facing glows, which have no code of their own and so stay as their owner
 * leaves them, and works out their corners.
 */
#include "fx/ambient/halo.h"

#include "fx/draw/batch.h"
#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "world/level.h"

int create_halo_inst(int capacity) {
    Instance* pool = instanceAt(init_particle_inst(WorldMiddle, nullptr, halo_drawcode, capacity));
    if (!pool) return kNoSlot;
    pool->layer = kLayerFront;
    pool->radius = 0.1f;
    return pool->index;
}

void add_halo(Instance* pool, const RwV3d& position, int state, RwRGBA colour, float size) {
    if (Particle* halo = addSprite(pool, position, size, sprites[kSpriteCorona], colour)) halo->state = state;
}

std::array<RwIm3DVertex, 4> haloQuad(const Particle& halo, const RwMatrix& camera) {
    const float distance = RwV3dDistance(camera.pos, halo.pos);
    // Growing with distance cancels the perspective: size 0.15 gives a half-width of 0.3 at 4
    // units. Nearer than one unit the factor stays 1, so the halo doesn't shrink to nothing at the
    // camera.
    const float half = 0.5f * halo.size * (halo.state == kHaloWorldSized || distance < 1.0f ? 1.0f : distance);
    const RwV3d right = camera.right * half;
    const RwV3d up = camera.up * half;
    return {
        vertexAt(halo.pos - right + up, halo.rgba, 0.0f, 0.0f), vertexAt(halo.pos + right + up, halo.rgba, 1.0f, 0.0f),
        vertexAt(halo.pos - right - up, halo.rgba, 0.0f, 1.0f), vertexAt(halo.pos + right - up, halo.rgba, 1.0f, 1.0f)};
}

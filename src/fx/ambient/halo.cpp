#include "fx/ambient/halo.h"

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

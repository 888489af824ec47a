// A model that carries particles of its own.
#pragma once

#include "script/particles.h"

// Gives the model an additive pool, keeping its code and radius. False, with the model deleted, when there is no memory
// for one.
inline bool givePoolToModel(Instance* self, InstanceCode draw, int capacity) {
    const float radius = self->radius;
    if (instSetup_particle_inst(self->index, self->code, draw, capacity) == kNoSlot) return false;
    self->radius = radius;
    self->kind = InstanceKind::ModelWithParticles;
    return true;
}

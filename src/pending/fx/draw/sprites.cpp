/*
 * Neither moves nor draws particles: the processing step and the draw codes all return at once.
 */
#include "fx/draw/sprites.h"

#include "pending/pending.h"

PENDING void ProcessParticles(int) {}
PENDING void fastsprites_drawcode(Instance*) {}
PENDING void particles_ST_drawcode(Instance*) {}
PENDING void particles_ST_NOZ_drawcode(Instance*) {}
PENDING void fastsprites_radius_drawcode(Instance*) {}

// A ring of harmless pillars of light that shoot up from the ground and fade.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

void fireLightBeam(const RwV3d& centre, float radius);
void lightBeamCode(Instance* self);

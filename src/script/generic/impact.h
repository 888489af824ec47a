// The ring of dust that something heavy raises from the ground.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

void createImpact(const RwV3d& pos, float speed, float radius);

void impactCode(Instance* self);

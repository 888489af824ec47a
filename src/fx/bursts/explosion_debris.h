// Whole models thrown out of an explosion, trailing fire and smoke until they leave the view.
#pragma once

#include <initializer_list>

#include "script/instance.h"

// One piece for each catalogue index; kNoType makes none.
void createExplosion(const RwV3d& position, std::initializer_list<int> models);
void debrisCode(Instance* self);

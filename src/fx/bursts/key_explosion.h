// The sparks of the big door's key, which bounce on the ground until they fade.
#pragma once

#include "script/instance.h"

// Both create an effect: the key's loud burst, and the little fountain that it gives off before.
void keyExplodeCode(const RwV3d& position);
void keySparksCode(const RwV3d& position);

void keySparksPartCode(Instance* burst);

// The red dragon's ball of fire, which homes on the hero and can be shot down.
#pragma once

#include "script/instance.h"

void createFireBall(Instance* dragon, RwFrame* mouth);

// The white dragon's ball of ice, which homes on the hero and freezes him.
#pragma once

#include "script/instance.h"

void createIceBall(Instance* dragon, RwFrame* mouth);
void iceballCode(Instance* self);

// The jester blasts the boulder that blocks the way.
#pragma once

#include "script/instance.h"

// Pours bolts from his hand into the "rockbd" for a second, and bursts it. Does nothing in a level without one.
void initJesterBlastRock(Instance* jester, RwFrame* handFrame);
void jesterBlastRockCode(Instance* self);

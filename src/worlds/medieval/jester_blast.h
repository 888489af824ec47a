// The jester blasts the boulder that blocks the way.
#pragma once

#include "script/instance.h"

void initJesterBlastRock(Instance* jester, RwFrame* handFrame);

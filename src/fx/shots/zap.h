// The wizard's short lightning: three strands from his hand, which hurt the target if they reach it.
#pragma once

#include "script/instance.h"

// Without a target they stretch along the shooter's facing.
void create_zap_inst(Instance* shooter, Instance* target, RwFrame* hand);
void zapCode(Instance* self);

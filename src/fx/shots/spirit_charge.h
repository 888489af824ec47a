// The light that gathers at the hero's hand while he charges a shot.
#pragma once

#include "script/instance.h"

// Returns the effect's slot. It lasts until its creator deletes it.
int create_spirit_build_inst(Instance* shooter, RwFrame* handFrame, int shotType);

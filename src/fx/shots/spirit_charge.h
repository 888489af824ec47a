// The light that gathers at the hero's hand while he charges a shot: white at first, red once the charge is full.
#pragma once

#include "script/instance.h"

// Returns the effect's slot, or kNoSlot. It lasts until its creator deletes it.
int create_spirit_build_inst(Instance* shooter, RwFrame* handFrame, int shotType);

void spiritBuildCode(Instance* effect);
void spiritBuildDestroy(Instance* effect);

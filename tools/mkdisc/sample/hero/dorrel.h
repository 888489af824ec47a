// Dorrel: a little wisp in a nightcap and a scarf, with a lantern on a crook over his shoulder.
#pragma once

#include "mkdisc/kit.h"

kit::Rig dorrelRig();

// What he does in the clip of that name (hero/clips.h).
kit::Clip dorrelClip(std::string_view name);

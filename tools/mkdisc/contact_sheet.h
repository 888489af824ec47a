// Pictures of what recipes make, for whoever is writing them.
#pragma once

#include <span>

#include "mkdisc/kit/disc.h"

namespace mkdisc {

// Every model, clip, world and sprite of the recipes, in labelled tiles. Worlds are cut open towards the viewer,
// and shown from above as well, with +x to the right and +z downwards.
kit::Image contactSheet(std::span<const kit::Recipe> recipes);

}  // namespace mkdisc

#pragma once

#include <span>

#include "mkdisc/files.h"
#include "mkdisc/kit/disc.h"

namespace mkdisc {

// The loose files of a disc: the text in `scripts`, and all that the recipes make.
Files makeDisc(const Files& scripts, std::span<const kit::Recipe> recipes);

}  // namespace mkdisc

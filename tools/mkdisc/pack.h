#pragma once

#include "mkdisc/files.h"

namespace mkdisc {

// The disc that holds these files: data.toc and data.hff, with the movies and the music loose beside them.
// Throws when the game could not read the result, as when two paths differ only in case.
Files pack(const Files& loose);

}  // namespace mkdisc

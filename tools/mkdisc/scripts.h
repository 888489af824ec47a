// What the tool does with the sample disc's text.
#pragma once

#include "mkdisc/files.h"

namespace mkdisc {

inline constexpr char kDefinitionsPath[] = "scriptc/objects.obd";

// Paths in lower case, text in Latin-1, and every ".obd" file joined into the one that the master script names.
// Throws when a type is defined twice.
Files prepareScripts(const Files& sources);

// One line for each thing that a script names and the disc lacks: a model, a level's file, a type.
std::vector<std::string> findLooseEnds(const Files& disc);

}  // namespace mkdisc

// Making the further objects that one of the fair's attractions is built from.
#pragma once

#include <string_view>

#include "script/instance.h"

// The first listed object of a catalogue type, or null.
Instance* firstOfType(std::string_view typeName);

// A new object of a catalogue type, placed and then given the type's default properties. Null when it cannot be made.
// `angles` are about X, Y and Z.
Instance* createPart(std::string_view typeName, const RwV3d& pos, const RwV3d& scale, const RwV3d& angles);

// The arena's furniture, which the fight knows by catalogue name and by toughness.
#pragma once

#include <string_view>

#include "platform/engine/vector.h"

struct Instance;

// Empty for an object without a type.
std::string_view typeNameOf(const Instance* object);

// Whether the name occurs anywhere in the list, if only as a part of a word.
inline bool isNamedIn(std::string_view list, std::string_view name) {
    return !name.empty() && list.find(name) != std::string_view::npos;
}

// Cuts the segment short at the first thing in its way, and blows that up if it is brittle. False when the way is
// clear.
bool strikeScenery(const RwV3d& start, RwV3d& end);

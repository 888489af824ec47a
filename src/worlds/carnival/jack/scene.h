// Finds the jack-in-the-box's scenery.
#pragma once

#include <array>
#include <string_view>

#include "script/object_catalogue.h"

// The newest objects of a catalogue type; none in the places that are left over.
template <std::size_t Count>
std::array<InstanceRef, Count> findObjectsOfType(std::string_view name) {
    std::array<InstanceRef, Count> found;
    const int type = g_objTOC_findIndexForName(name);
    std::size_t count = 0;
    for (const Instance* object : listedObjects()) {
        if (count < Count && type != kNoType && object->tocIndex == type && object->frame) found[count++] = object;
    }
    return found;
}

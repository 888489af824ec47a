// Filling an animated type's animation set, for the types' load steps.
#pragma once

#include <string_view>

struct AnimInfo;

// Reads the clip that `path` names into a slot of the set, unless the slot is filled already. Clips are named ".ska"
// and stored as ".anm". A null set is ignored; a missing file leaves the slot empty.
void loadClip(AnimInfo* set, int slot, std::string_view path, bool playsOnce);

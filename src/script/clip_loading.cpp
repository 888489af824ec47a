/*
 * Reads a clip into an empty slot of an animation set, and flags it if it plays once.
 */
#include "script/clip_loading.h"

#include <string>

#include "platform/engine/loading.h"
#include "script/object_catalogue.h"

void loadClip(AnimInfo* set, int slot, std::string_view path, bool playsOnce) {
    constexpr std::string_view kStoredEnding = "anm";
    // remove_suffix must not be asked for more characters than the path has.
    if (!set || slot < 0 || slot >= kMaxClips || set->clips[slot] || path.size() < kStoredEnding.size()) return;

    path.remove_suffix(kStoredEnding.size());
    set->clips[slot] = RpHAnimAnimationRead(std::string(path).append(kStoredEnding));
    if (playsOnce) set->clipFlags[slot] |= kClipPlaysOnce;
}

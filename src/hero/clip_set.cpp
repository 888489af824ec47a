/*
 * Loads a character's clips for the current level into the animation set of its catalogue type, or
 * does nothing if there is no such set.
 */
#include "hero/clip_set.h"

#include <string>

#include "frame/level_request.h"
#include "script/clip_loading.h"
#include "script/object_catalogue.h"

void loadCharacterClips(const CharacterClipSet& set, int catalogueIndex) {
    AnimInfo* info = g_animInfo(set.type.empty() ? catalogueIndex : g_objTOC_findIndexForName(set.type));
    if (!info) return;

    // The set's own count, whatever number of rows the level lets through.
    info->clipCount = set.clipCount;
    for (const CharacterClip& clip : set.clips) {
        if (!clip.levels.has(level)) continue;
        const std::string path = std::string(set.folder).append(clip.name).append(".ska");
        loadClip(info, clip.slot, path, clip.play == ClipPlay::Once);
    }
}

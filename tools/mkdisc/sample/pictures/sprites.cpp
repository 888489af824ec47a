// Every sprite of the game's tables, in the folder that the game reads it from.

#include <set>
#include <stdexcept>

#include "mkdisc/kit/disc.h"
#include "mkdisc/sample/pictures/painters.h"
#include "world/banks/sprite_lists.h"

namespace {

std::string pathOf(const SpriteFile& file) {
    const std::string_view parent = file.folder.path.substr(0, file.folder.path.rfind('/') + 1);
    return std::string(parent).append(file.folder.subFolder).append("/").append(file.name).append(".png");
}

std::vector<SpriteFile> allSprites() {
    std::vector<std::span<const SpriteFile>> lists{kLoadingScreenSprites, kTitleSprites, kCommonSprites};
    lists.insert(lists.end(), std::begin(kLevelSprites), std::end(kLevelSprites));
    std::vector<SpriteFile> files;
    for (const auto& list : lists) files.insert(files.end(), list.begin(), list.end());
    return files;
}

}  // namespace

RECIPE(sprites) {
    Painters painters;
    for (const auto more : {effectPainters, thingPainters, hudPainters, screenPainters, fontPainters})
        painters.merge(more());

    std::set<std::string> done;
    for (const SpriteFile& file : allSprites()) {
        // The hero's shut eyes belong to his model.
        if (file.slot == kSpriteHeroBlink || !done.insert(pathOf(file)).second) continue;
        const auto painter = painters.find(file.name);
        if (painter == painters.end()) throw std::runtime_error("nothing paints " + pathOf(file));
        // This key takes a pixel's brightness for its alpha, whatever alpha the file gives it.
        disc.sprite(pathOf(file), file.key == ColourKey::Dark ? painter->second().over(0x000000) : painter->second());
    }
}

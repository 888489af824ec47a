/*
 * Looks up catalogue names, and stops line segments at obstacles, setting a brittle one to blow up
 * by swapping its code.
 */
#include "enemies/vorlak/arena/scenery.h"

#include "script/generic/blow_up.h"
#include "script/object_catalogue.h"
#include "world/collision/lines.h"

namespace {

constexpr int kToughestBrittle = 18;

}  // namespace

std::string_view typeNameOf(const Instance* object) {
    const objTOCElement* type = g_objTOC_entry(object->tocIndex);
    return type ? type->name : std::string_view{};
}

bool strikeScenery(const RwV3d& start, RwV3d& end) {
    Instance* object = nullptr;
    if (!line_collideReturnObject(object, start, end)) return false;
    // Objects of no pieces or more than 18 stay whole, but they still block the way.
    if (isAlive(object) && object->numPieces >= 1 && object->numPieces <= kToughestBrittle) {
        object->code = genObjectBlowUp;
    }
    return true;
}

/*
 * Finds listed objects by their catalogue name and builds new ones, with null as the answer when
 * there is none.
 */
#include "worlds/carnival/parts.h"

#include "script/generic/placement.h"
#include "script/object_catalogue.h"

// The name is looked up once and the objects are compared by index.
Instance* firstOfType(std::string_view typeName) {
    const int type = g_objTOC_findIndexForName(typeName);
    for (Instance* other : listedObjects()) {
        if (other->tocIndex == type) return other;
    }
    return nullptr;
}

Instance* createPart(std::string_view typeName, const RwV3d& pos, const RwV3d& scale, const RwV3d& angles) {
    Instance* part = makeFramedInstance(typeName);
    if (!part) return nullptr;
    part->pos = pos;
    part->scale = scale;
    setAngles(part, angles);
    g_objTOC_setInstDefaults(part->index);
    return part;
}

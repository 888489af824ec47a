/*
 * Makes lights and frees them, taking each out of its world first so the world keeps no dangling
 * pointer.
 */
#include "platform/engine/light.h"

#include "platform/engine/free_list.h"
#include "platform/engine/world.h"

RpLight* RpLightCreate(RpLightType type) {
    auto* light = createObject<RpLight>();
    if (light) light->type = type;
    return light;
}

void RpLightDestroy(RpLight* light) {
    if (!light) return;
    RpWorldRemoveLight(light->world, light);
    destroyObject(light);
}

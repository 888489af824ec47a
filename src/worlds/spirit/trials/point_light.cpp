/*
 * Ties a point light to a frame and to the scene's world, if there is one; removal nulls the
 * caller's pointer before the light is destroyed.
 */
#include "worlds/spirit/trials/point_light.h"

#include <utility>

#include "frame/scene.h"
#include "platform/engine/light.h"
#include "platform/engine/world.h"

RpLight* addPointLight(RwFrame* frame, float radius) {
    RpLight* light = frame ? RpLightCreate(RpLightType::Point) : nullptr;
    if (!light) return nullptr;
    light->frame = frame;
    RpLightSetRadius(light, radius);
    if (Scene.world) RpWorldAddLight(Scene.world, light);
    return light;
}

void removePointLight(RpLight*& light) { RpLightDestroy(std::exchange(light, nullptr)); }

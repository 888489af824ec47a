/*
 * Picks the lights of a world that reach one sphere and packs them for the shader. Ambient lights
 * are summed into one colour; the others fill the kMaxLights places in two passes, directional
 * ones first, so that points are dropped first when places run out.
 */
#include "platform/engine/gl/lighting.h"

#include "platform/engine/world.h"

namespace {

RwV3d rgb(const RpLight& light) { return {light.color.red, light.color.green, light.color.blue}; }

void add(Lighting& lighting, const Lighting::Source& source, const Lighting::Glow& glow) {
    if (lighting.count == kMaxLights) return;
    lighting.sources[lighting.count] = source;
    lighting.glows[lighting.count++] = glow;
}

}  // namespace

Lighting gatherLights(const RpWorld* world, RpLightFlag flag, const RwSphere& bounds) {
    Lighting lighting;
    if (!world) return lighting;
    for (const RpLight* light : world->lights) {
        if (!(light->flags & flag)) continue;
        if (light->type == RpLightType::Ambient) lighting.ambient += rgb(*light);
        if (light->type == RpLightType::Directional && light->frame) {
            // Negated because the shader wants the way towards the light.
            add(lighting, {-unit(RwFrameGetLTM(light->frame).at), 0.0f}, {rgb(*light), 0.0f});
        }
    }
    for (const RpLight* light : world->lights) {
        if (!(light->flags & flag) || light->type != RpLightType::Point || !light->frame || light->radius <= 0.0f)
            continue;
        const RwV3d position = RwFrameGetLTM(light->frame).pos;
        if (RwV3dLength(position - bounds.center) < light->radius + bounds.radius) {
            // Brightness falls in a straight line to zero at the radius: with radius 10, half is
            // lost at distance 5.
            add(lighting, {position, 1.0f}, {rgb(*light), 1.0f / light->radius});
        }
    }
    return lighting;
}

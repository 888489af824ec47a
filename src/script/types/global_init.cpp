// What is made once for all levels.
#include "frame/bindings.h"
#include "frame/scene.h"
#include "platform/engine/frame.h"
#include "platform/engine/light.h"
#include "script/types/level_init.h"
#include "world/cutscene/timeline.h"

namespace {

// Gives null when the engine makes no light, so callers must test it. The flags choose what the
// light reaches, models or world; switchAmbient rewrites them on both ambients at each level.
RpLight* createLight(RpLightType type, unsigned flags, const RwRGBAReal& colour) {
    RpLight* light = RpLightCreate(type);
    if (!light) return nullptr;
    light->flags = flags;
    RpLightSetColor(light, colour);
    return light;
}

// The frame gives the light its direction. Replace makes the angle absolute, not added to a
// rotation already there.
RpLight* createSun(const RwRGBAReal& colour, const RwV3d& axis, float degrees) {
    RpLight* light = createLight(RpLightType::Directional, kLightAtomics, colour);
    if (!light) return nullptr;
    light->frame = RwFrameCreate();
    if (light->frame) RwFrameRotate(light->frame, axis, degrees, RwCombine::Replace);
    return light;
}

}  // namespace

void globalInit() {
    direct = createSun({0.8f, 0.85f, 0.8f, 1.0f}, kAxisX, 45.0f);
    direct2 = createSun({0.55f, 0.55f, 0.55f, 1.0f}, kAxisY, 170.0f);
    // Starts from whatever amb and amb2 hold now; applyAmbient recolours both ambients at each
    // level.
    ambient = createLight(RpLightType::Ambient, kLightAtomics, amb);
    ambient2 = createLight(RpLightType::Ambient, kLightWorld, amb2);
    g_padCB_TOC_init();
    globalTomAnim_init();
}

// The timeline goes before the pad table, the reverse of globalInit.
void globalRelease() {
    globalTomAnim_release();
    g_padCB_TOC_release();
    padConfig_release(g_playerD1PadConfig);
    padConfig_release(g_dbTomAnimPadConfig);
    padConfig_release(g_preDbTomAnimPadConfig);
}

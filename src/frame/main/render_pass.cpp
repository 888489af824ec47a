/*
 * Draws a frame in one camera update, after any far scenery has had its own, and shows it before a
 * level switch.
 */
#include "frame/main/render_pass.h"

#include "frame/level_request.h"
#include "frame/main/level_switch.h"
#include "frame/main/overlays.h"
#include "frame/main/scene_passes.h"
#include "frame/pad.h"
#include "frame/scene.h"
#include "frame/skeleton.h"
#include "platform/engine/camera.h"

void _sceneDisplay(RpWorld* world, RwCamera* camera) {
    if (gActivePads[0]) gActivePads[0]->enabled = true;
    RwCameraClear(camera, {fogy.red, fogy.green, fogy.blue, 255});
    if (level == kFairgroundLevel) drawFarScenery(camera);

    if (RwCameraBeginUpdate(camera)) {
        if (world) {
            drawScene(world);
            drawHeadsUpDisplay();
        }
        runBoxesAndScreens();
        RwCameraEndUpdate(camera);
    }
    RsCameraShowRaster(camera);

    // The loading screen opens a camera update of its own, so the switch has to wait until this
    // frame's has ended.
    if (g_levelChanged == 1) switchLevel();
}

/*
 * Runs one frame: the clock first, then the camera, the objects, the sound and the picture, with
 * two checks at the end that run even when there is no world to draw. The camera moves before the
 * objects, so it works with the positions the frame before left.
 */
#include "frame/main/frame_update.h"

#include "frame/bindings.h"
#include "frame/cheats.h"
#include "frame/clock.h"
#include "frame/debug_text.h"
#include "frame/main/frame_audio.h"
#include "frame/main/render_pass.h"
#include "frame/scene.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/disc_error.h"
#include "hero/aura.h"
#include "hero/hero.h"
#include "script/instance.h"
#include "world/camera/game_camera.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"

namespace {

void moveCamera() {
    if (!dorrelInst) return;
    // A script's camera takes over only while its animation is not paused; otherwise the ordinary
    // camera is in charge, and it stands still under the pause screens.
    if (g_activeCameraInst && !g_tomAnim.paused) {
        tomCameraUpdate(camActiveCamera);
    } else if (!isPauseScreenUp()) {
        CameraUpdate(camActiveCamera);
    }
}

// The aura rides on the hero's bones, so it follows once everything else has moved.
void moveObjects() {
    update_objects();
    if (Instance* aura = instanceAt(aura_id)) aura_code(aura);
    delete_objects();
}

}  // namespace

void _idle() {
    advanceClock();
    dorCheat_calc();
    moveCamera();
    if (gActivePads[0]) g_padCB_TOC_exePadConfig(*gActivePads[0], g_playerD1PadConfig, 0);
    moveObjects();
    updateFrameAudio();
    countFrame();

    if (Scene.world && Scene.camera) {
        g_text[0] = '\0';
        _sceneDisplay(Scene.world, Scene.camera);
    }
    checkReboot();
    checkDiscError();
}

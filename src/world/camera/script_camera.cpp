/*
 * Shows the scene through scripted cameras, instances aimed at a target, and glides between them
 * and the game camera. setActiveCameraName starts a change, and the camera of that name makes
 * itself active in its next camRot_update. tomCameraUpdate then blends the two shots and writes
 * the result to the main camera and to the game camera's per-slot values, until
 * releaseScriptCameras lets go.
 */
#include "world/camera/script_camera.h"

#include <optional>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/skeleton.h"
#include "platform/engine/camera.h"
#include "script/generic/placement.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"

namespace {

// What a glide blends.
struct Shot {
    RwV3d pos;
    RwV3d look;
    std::optional<float> viewWindow;  // none leaves the window as it is
};

Shot shotOf(const Instance* camera) {
    Shot shot{camera->pos, {camera->angX, camera->angY, camera->angZ}, std::nullopt};
    if (camera->code == camRot_update && camera->tomCamera) shot.viewWindow = camera->tomCamera->fov * 0.5f;
    return shot;
}

Shot glide(const Shot& from, const Shot& to, float t) {
    Shot shot{from.pos + t * (to.pos - from.pos), unit(from.look + t * (to.look - from.look)), std::nullopt};
    // Blended only when both ends have a window; otherwise the present one stays.
    if (from.viewWindow && to.viewWindow) shot.viewWindow = *from.viewWindow + t * (*to.viewWindow - *from.viewWindow);
    return shot;
}

// Advances the glide, if there is one.
Shot nextShot(const Shot& game, const Shot& active) {
    const Shot& to = g_glideToDorrelCam ? game : active;
    // No glide time means a cut, and leaving here also avoids dividing by zero below.
    if (g_tomAnim.glideTime <= 0.0f) return to;

    // With a glide time of 2 seconds, a frame of 0.5 adds 0.25.
    g_totalGlideT = std::fmin(g_totalGlideT + std::fmin(secondsPassed / g_tomAnim.glideTime, 1.0f), 1.0f);
    const Shot from = g_glideToDorrelCam ? active : g_glideFromCameraInst ? shotOf(g_glideFromCameraInst) : game;
    return glide(from, to, g_totalGlideT);
}

}  // namespace

TomCamera& makeScriptCamera(Instance* self, std::string_view name) {
    // Frees the camera from an earlier call, so that setting up an instance twice does not leak.
    camDestroyCode(self);
    self->tomCamera = new TomCamera;
    self->tomCamera->name = name;
    self->code = camRot_update;
    self->destroyCode = camDestroyCode;
    return *self->tomCamera;
}

void camRot_update(Instance* self) {
    const TomCamera* camera = self->tomCamera;
    if (!camera || !camera->target) return;

    // Sitting on its target, it goes on looking the way it did.
    if (RwV3d look = camera->target->pos - self->pos; RwV3dNormalize(look) > 0.0f) {
        setAngles(self, look);
    }
    posRotScaleNoAngles(self);
    if (camera->name == g_activeCameraName) g_activeCameraInst = self;
}

void camDestroyCode(Instance* self) {
    delete self->tomCamera;
    self->tomCamera = nullptr;
}

void setActiveCameraName(std::string_view name, float seconds) {
    // Must come before the new camera takes over g_activeCameraInst. An empty name leaves
    // g_activeCameraName alone, because the old camera is still the start of the glide back.
    g_glideFromCameraInst = g_activeCameraInst;
    g_glideToDorrelCam = name.empty();
    if (!name.empty()) g_activeCameraName = name;
    g_tomAnim.glideTime = seconds;
    g_totalGlideT = 0.0f;
}

void tomCameraUpdate(int slot) {
    // Taken before CameraUpdate can overwrite campos, so that cammove spans the whole step from
    // the last shot.
    const RwV3d previous = campos[slot];

    // The game camera keeps up with the hero underneath, for as long as the shot may need it.
    if (g_tomAnim.glideTime > 0.0f || g_glideToDorrelCam || !g_glideFromCameraInst) CameraUpdate(camActiveCamera);

    const Instance* active = g_activeCameraInst;
    if (g_tomAnim.paused || !Scene.camera) return;
    if (!active) {
        if (g_glideToDorrelCam) masterCameraResize(kDefaultViewWindow);
        return;
    }
    if (viewDist != lastViewDist) applyCameraDistances();

    const Shot shot = nextShot({campos[slot], camlook[slot], kDefaultViewWindow}, shotOf(active));
    oldcampos[slot] = campos[slot];
    campos[slot] = shot.pos;
    cammove[slot] = shot.pos - previous;
    if (shot.viewWindow) masterCameraResize(*shot.viewWindow);

    RwMatrix matrix = levelLookMatrix({}, shot.look);
    // A scale with a zero in it (as a camera placed without a scale has) would flatten the view to nothing; such a
    // camera keeps the view unscaled.
    if (const RwMatrix scale = scaleMatrix(active->scale); determinant(scale) != 0.0f) matrix = matrix * scale;
    matrix.pos = shot.pos;
    cameraMatrix() = matrix;
    RwFrameUpdateObjects(Scene.camera->frame);
    camra[slot] = matrix;
    camlook[slot] = matrix.at;
}

void releaseScriptCameras() {
    g_activeCameraName.clear();
    g_activeCameraInst = {};
    g_glideFromCameraInst = {};
    masterCameraResize(kDefaultViewWindow);
}

// The height follows from the screen's proportions. The result tells whether the camera has its
// frame and both rasters; the window is set either way.
bool masterCameraResize(float viewWindow) {
    g_currentFOV = viewWindow;
    RwCamera* camera = Scene.camera;
    if (!camera) return false;

    RwCameraSetViewWindow(camera,
                          {viewWindow, viewWindow * divideOrZero(RsGlobal.maximumHeight, RsGlobal.maximumWidth)});
    return camera->frame && camera->raster && camera->zRaster;
}

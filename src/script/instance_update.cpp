// One frame of every object.
#include "frame/maths.h"
#include "frame/scene.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "platform/engine/camera.h"
#include "script/instance.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/keyframes.h"
#include "world/cutscene/timeline.h"

namespace {

// An object within one and a half radii of the camera passes without a direction test: with a
// radius of 10, up to a distance of 15.
constexpr float kAlwaysVisibleRadii = 1.5f;
constexpr float kConeApexRadii = 1.41421f;
// The cosine of 45 degrees, half the cone's angle. A sphere touches such a cone when its centre is
// radius / sin 45 from the apex, hence the 1.41421 above: a radius of 10 moves the apex back by
// 14.14.
constexpr float kConeCosine = 0.707107f;

constexpr float kLetterboxHeight = 45.0f;
constexpr float kLetterboxStep = 0.75f;

struct View {
    RwV3d direction;
    float farDistance = 0.0f;
};

View currentView() {
    // Without a camera the far distance is 0, so objects that sleep when far do not run.
    if (!Scene.camera || !Scene.camera->frame) return {};
    return {unit(Scene.camera->frame->matrix.at), Scene.camera->farPlane};
}

// A 90-degree cone, with its apex moved back so that a bounding sphere that only touches it still counts.
bool isInView(const Instance* self, const View& view) {
    if (!(self->flags & kFlagVisibilityTested) || !(self->camDist > kAlwaysVisibleRadii * self->radius)) return true;
    if (self->camDist > view.farDistance) return false;
    const RwV3d apex = cameraPosition() - view.direction * (kConeApexRadii * self->radius);
    return !(dot(unit(self->pos - apex), view.direction) < kConeCosine);
}

void run(Instance* self) {
    runningInstance = self;
    if (self->code) self->code(self);
    if (self->tomAnim && !tomAnim_updateObj(self)) {
        globalTomAnim_play();
        globalTomAnim_rew();
    }
    runningInstance = nullptr;
}

void updateListed(Instance* self, const View& view) {
    if (self->flags & kFlagNotUpdated) return;
    self->camDist = RwV3dDistance(self->pos, cameraPosition());
    // A sleeping object gets a fresh camDist, but visible keeps its last value.
    if ((self->flags & kFlagSleepsWhenFar) && self->camDist >= view.farDistance) return;
    self->visible = isInView(self, view);
    run(self);
}

}  // namespace

void update_objects() {
    if (isPauseScreenUp() || PAUSE_FROM_DIALOG || GAME_OVER_FLAG) return;

    gSpinAngle += gSpinInc;
    if (gSpinAngle > kFullTurn) gSpinAngle -= kFullTurn;

    const View view = currentView();
    tomAnim_update();
    // This object runs before the listed ones and skips their flag and distance tests.
    if (dorrelInst && dorrelInst->code) run(dorrelInst);
    for (Instance* self : listedObjects()) updateListed(self, view);

    // Grows from 0 to 45 in 60 unpaused frames; a negative value stays as it is.
    if (cinematic >= 0.0f && cinematic < kLetterboxHeight) cinematic += kLetterboxStep;
}

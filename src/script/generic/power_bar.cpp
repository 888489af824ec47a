/*
 * Follows a boss's health and works out where its bar belongs on the screen. The creator makes a
 * controller whose code runs every frame: it ends the bar once the boss or its health is gone, and
 * otherwise refreshes place and value while the boss is in view.
 */
#include "script/generic/power_bar.h"

#include "world/camera/game_camera.h"

namespace {

constexpr float kViewConeCosine = 0.82f;  // about 35 degrees
constexpr float kPixelsAtUnitDistance = 512.0f;

void placeOnScreen(PowerBar& bar, const RwMatrix& camera, const RwV3d& viewDirection) {
    const RwV3d anchor = bar.boss->pos + camera.up * bar.height;
    const RwV3d screenMiddle = cameraPosition() + viewDirection * bar.distance;
    // One unit of gap along the camera's axis at a distance of 10 gives 512 * 1 / 10 = 51.2
    // pixels.
    bar.offsetX = kPixelsAtUnitDistance * dot(camera.right, screenMiddle - anchor) / bar.distance;
    bar.offsetY = kPixelsAtUnitDistance * dot(camera.up, screenMiddle - anchor) / bar.distance;
}

}  // namespace

Instance* initPowerBar(Instance* boss, const int* health, int restingAlpha, float height, float size,
                       Instance* healthOwner) {
    Instance* self = instanceAt(init_inst(boss->pos, kUntyped, InstanceKind::Code, powerBarCode));
    if (!self) return nullptr;
    boss->flags |= kFlagVisibilityTested;

    auto& bar = record<PowerBar>(self);
    bar.boss = boss;
    // This reads as null once its owner is gone, so the end of a separate health owner ends the
    // bar too.
    bar.health = {healthOwner ? healthOwner : boss, health};
    bar.height = height == 0.0f ? 1.5f * boss->radius : height;
    bar.size = size;
    bar.full = bar.current = bar.shown = *health;
    bar.restingAlpha = bar.alpha = restingAlpha;
    return self;
}

void powerBarCode(Instance* self) {
    auto& bar = record<PowerBar>(self);
    self->flags &= ~kPowerBarInView;
    if (!bar.boss || !bar.health || *bar.health <= 0) {
        powerBar = false;
        return del_inst(self);
    }
    if (!bar.boss->visible) return;

    const RwMatrix& camera = cameraMatrix();
    const RwV3d viewDirection = unit(camera.at);
    RwV3d toCamera = cameraPosition() - bar.boss->pos;
    bar.distance = RwV3dNormalize(toCamera);
    // `toCamera` runs from the boss to the camera, so a boss dead ahead gives -1 and one level
    // with the camera gives 0. Only results below -0.82 pass.
    if (dot(toCamera, viewDirection) >= -kViewConeCosine) return;

    bar.current = *bar.health;
    powerBar = true;
    self->flags |= kPowerBarInView;
    placeOnScreen(bar, camera, viewDirection);
}

#include "worlds/spirit/trials/energy_shell.h"

#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "world/camera/game_camera.h"
#include "worlds/spirit/trials/point_light.h"

namespace {

struct ShellLight {
    RpLight* light = nullptr;
};

}  // namespace

void showAsShell(Instance* self) {
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Additive;
    self->alpha = kShellRestingAlpha;
}

void addShellLight(Instance* self) { record<ShellLight>(self).light = addPointLight(self->frame, 2.0f * self->radius); }

void removeShellLight(Instance* self) { removePointLight(record<ShellLight>(self).light); }

void holdHeroOutside(Instance* self) {
    const float reach = shellRadius(self) + kHeroCollisionRadius;
    RwV3d outward = dorrelInst->pos - self->pos;
    const float distance = RwV3dNormalize(outward);
    if (!(distance < reach)) return;
    self->alpha = kShellFlashAlpha;
    // At the very centre there is no line to push him along, and he would stay inside: he goes out at the top.
    dorrelInst->pos = self->pos + (distance > 0.0f ? outward : kAxisY) * reach;
}

void turnShellToCamera(Instance* self) {
    pointObjectReverse(self, cameraPosition());
    RwFrameUpdateObjects(self->frame);
}

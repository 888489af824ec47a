/*
 * Makes a glowing burst with a random orientation and spin, then turns, scales and fades it each
 * frame until it deletes itself.
 */
#include "worlds/medieval/burst_fade.h"

#include "frame/random.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"

namespace {

constexpr int kStartAlpha = 120;

}  // namespace

Instance* initBurstFade(const RwV3d& pos, int /*alpha*/, int alphaStep, RwRGBA tint, float scale, float growth,
                        float spin) {
    const int model = g_objTOC_findIndexForName("burstBig");
    Instance* self = instanceAt(init_inst(pos, model, InstanceKind::Model, burstFadeCode));
    if (!self) return nullptr;

    record<BurstFade>(self) = {randVectorPM() * spin, growth, alphaStep, {}};
    self->renderMode = RenderMode::Additive;
    setAtomicFlags(self, 0);
    self->angY = 359.0f * randOneNew();
    self->angX = 359.0f * randOneNew();
    self->angZ = 359.0f * randOneNew();
    self->scale = uniform(scale);
    self->tint = tint;
    self->alpha = kStartAlpha;
    return self;
}

void burstFadeCode(Instance* self) {
    const auto& burst = record<BurstFade>(self);
    // Without a target the burst stays where it was made.
    if (burst.followTarget) self->pos = burst.followTarget->pos;
    // Growth is a factor that compounds: 1.05 adds 5 percent a frame, and 1 keeps the size.
    self->scale *= burst.burstGrowth;
    self->angX += burst.burstSpin.x;
    self->angY += burst.burstSpin.y;
    self->angZ += burst.burstSpin.z;
    self->alpha += burst.alphaStep;
    // The step alone sets the lifetime. From 120 with a step of -6, alpha reaches 0 on the 20th
    // frame and the burst goes. This runs even while it is out of sight; only the placing below is
    // skipped.
    if (self->alpha < 1) return del_inst(self);
    if (self->visible) posRotObjectScale(self);
}

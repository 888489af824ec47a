/*
 * Makes and draws a halo that fades with its visibility. The wanted colour is kept in the pool's
 * HaloObject record, while the particle carries the alpha reached so far. Each draw moves that
 * alpha one step up or down, depending on whether a line to the camera is blocked.
 */
#include "worlds/factory/halo_light.h"

#include <algorithm>

#include "fx/ambient/halo.h"
#include "fx/draw/batch.h"
#include "fx/effect_steps.h"
#include "platform/engine/render_state.h"
#include "world/camera/game_camera.h"
#include "world/collision/lines.h"

namespace {

constexpr float kRange = 6.0f;
constexpr int kFadeStep = 32;

// Moves the halo's colour on by one frame. False when it is not to be drawn.
bool updateHalo(Particle& halo, RwRGBA colour, const RwMatrix& camera) {
    const RwV3d toCamera = camera.pos - halo.pos;
    // A positive dot product means that the halo lies behind the camera. Alpha drops to 0 at once
    // here, so the halo fades in afresh when it comes back.
    if (RwV3dLength(toCamera) > kRange || dot(camera.at, toCamera) > 0.0f) {
        halo.rgba.alpha = 0;
        return false;
    }
    const bool hidden = line_check(halo.pos, camera.pos);
    // For a colour of alpha 255, steps of 32 take eight frames to reach the full value, the last
    // one cut short by the limit.
    const int alpha =
        hidden ? std::max(halo.rgba.alpha - kFadeStep, 0) : std::min<int>(halo.rgba.alpha + kFadeStep, colour.alpha);
    halo.rgba = withAlpha(colour, alpha);
    return alpha > 0;
}

}  // namespace

int create_halo_object(const RwV3d& pos, int red, int green, int blue, int alpha) {
    const int slot = init_particle_inst(pos, nullptr, haloObj_drawCode, 1);
    if (slot != kNoSlot) lightHaloObject(&inst[slot], {toByte(red), toByte(green), toByte(blue), toByte(alpha)});
    return slot;
}

void lightHaloObject(Instance* pool, RwRGBA colour) {
    pool->layer = kLayerFront;
    pool->radius = 0.1f;
    add_halo(pool, pool->pos, kHaloScreenSized, colour, 0.15f);
    record<HaloObject>(pool).colour = colour;
}

void haloObj_drawCode(Instance* self) {
    RwRenderStateSet(kStateDestBlend, self->destBlend);
    const RwMatrix& camera = cameraMatrix();
    for (Particle& halo : liveParticles(self)) {
        if (!updateHalo(halo, record<HaloObject>(self).colour, camera)) continue;
        // Depth writing is off just for the quad; the inner braces end the batch before it is
        // turned on again.
        RwRenderStateSet(kStateZWrite, false);
        {
            TriangleBatch batch;
            batch.useTexture(self->particles[0].texture);
            batch.addQuad(haloQuad(halo, camera));
        }
        RwRenderStateSet(kStateZWrite, true);
    }
}

// Flames, rain, scorch marks, halos and weapon trails. Ribbons and grids have files of their own.
#include "fx/draw/special.h"

#include <cstring>

#include "frame/clock.h"
#include "fx/ambient/halo.h"
#include "fx/draw/batch.h"
#include "fx/effect_steps.h"
#include "fx/trails/weapon_trail.h"
#include "platform/engine/render_state.h"
#include "script/particle_triangle.h"
#include "world/camera/game_camera.h"
#include "world/collision/lines.h"
#include "world/weather/weather.h"

namespace {

constexpr float kDropHalfWidth = 0.125f;  // per unit of its size

constexpr float kHaloFadeStart = 6.0f;
constexpr float kHaloRange = 8.0f;
constexpr int kHaloFadeStep = 32;

float flameHeight(const Particle& flame) {
    float height = 0.0f;
    // Copied as raw bytes, because the effects that use this callback may keep different records
    // here and share only the leading float.
    std::memcpy(&height, flame.effectWork, sizeof height);
    return height;
}

// Moves the halo's alpha on by one frame. False when it is not to be drawn.
bool updateHalo(Particle& halo, const RwMatrix& camera, bool testSight) {
    const RwV3d toCamera = camera.pos - halo.pos;
    const float distance = RwV3dLength(toCamera);
    // The second test is positive when the halo lies behind the camera. Either way the alpha drops
    // to 0, so a halo that comes back into range brightens from nothing.
    if (distance > kHaloRange || dot(camera.at, toCamera) > 0.0f) {
        halo.rgba.alpha = 0;
        return false;
    }
    // The factor falls from 1 at distance 6 to 0 at 8, and is 0.5 at 7. It is applied to the
    // stored alpha every frame, so it builds up and works against the brightening below.
    if (distance > kHaloFadeStart) halo.rgba.alpha = toByte(halo.rgba.alpha * (kHaloRange - distance) * 0.5f);

    bool& blocked = effectWork<HaloSight>(halo).blocked;
    // The answer is kept in the particle for the frames in which other halos are tested: in a pool
    // of 10, each is tested every tenth frame.
    if (testSight) blocked = line_check(halo.pos, camera.pos);
    if (blocked) {
        fadesOut(halo, kHaloFadeStep);
    } else {
        brightensFully(halo, kHaloFadeStep);
    }
    return halo.rgba.alpha > 0;
}

// Needs a pool with at least one particle, since the turn is taken modulo numParticles and the
// texture comes from the first one. halo_drawcode checks this.
void drawHalos(Instance* pool) {
    const RwMatrix& camera = cameraMatrix();
    // The line to the camera is dear, so the halos take turns.
    const Particle* tested = &pool->particles[static_cast<unsigned>(framecnt) % pool->numParticles];
    TriangleBatch batch;
    batch.useTexture(pool->particles[0].texture);
    for (Particle& halo : liveParticles(pool)) {
        if (updateHalo(halo, camera, &halo == tested)) batch.addQuad(haloQuad(halo, camera));
    }
}

void drawSpots(const Instance* pool) {
    TriangleBatch batch;
    for (int i = 0; i < pool->numParticles; ++i) {
        batch.useTexture(pool->particles[i].texture);
        // The corners are ready in world space, and the triangle at an index belongs to the
        // particle at the same index.
        batch.addTriangle(pool->triangles[i].vertices);
    }
}

}  // namespace

void fire_drawcode(Instance* pool) {
    if (!pool->visible || pool->numParticles < 1) return;
    RwRenderStateSet(kStateDestBlend, pool->destBlend);

    // A horizontal axis across the view of the pool's position. All its flames share it, so they
    // turn toward the camera but stay upright.
    const RwV3d side = unit(cross(pool->pos - cameraMatrix().pos, kAxisY));
    TriangleBatch batch;
    for (const Particle& flame : liveParticles(pool)) {
        const float height = flameHeight(flame);
        // The foot lies 0.577 heights below the particle and the tip 1.155 above it, so a flame of
        // height 1 stands 1.73 tall.
        const RwV3d foot = flame.pos - kAxisY * (kBaseDistance * height);
        const RwV3d half = side * (0.5f * flame.size);
        batch.useTexture(flame.texture);
        batch.addTriangle({vertexAt(flame.pos + kAxisY * (kApexDistance * height), flame.rgba, 0.5f, 0.0f),
                           vertexAt(foot + half, flame.rgba, 0.0f, 1.0f),
                           vertexAt(foot - half, flame.rgba, 1.0f, 1.0f)});
    }
}

void rain_drawcode(Instance* pool) {
    RwRenderStateSet(kStateDestBlend, pool->destBlend);
    const RwV3d& at = cameraMatrix().at;
    const RwV3d side = unit({at.z, 0.0f, -at.x}) * kDropHalfWidth;
    // A camera that looks straight up or down has no horizontal direction to take a side from, so
    // no rain is drawn.
    if (RwV3dZeroLength(side) || pool->numParticles < 1) return;
    const auto* rain = findRecord<RainStreak>(pool);
    const RwV3d slant = rain ? scaled(rain->streak, {wind_x, 1.0f, wind_z}) : RwV3d{};

    TriangleBatch batch;
    batch.useTexture(pool->particles[0].texture);
    ParticleTriangle spare;
    int drawn = 0;
    for (Particle& drop : liveParticles(pool)) {
        if (drop.state == kParticleHidden) continue;
        // The pool's triangles keep their colours, so only a drop that has changed writes them again.
        auto& corners = (pool->triangles ? pool->triangles[drawn++] : spare).vertices;
        // Without triangles of its own the pool sends every drop through the one spare, which must
        // then be coloured anew each time.
        if (drop.state != 0 || !pool->triangles) {
            corners = {vertexAt({}, drop.rgba, 0.5f, 0.0f), vertexAt({}, drop.rgba, 1.0f, 1.0f),
                       vertexAt({}, drop.rgba, 0.0f, 1.0f)};
            drop.state = 0;
        }
        // The point is one size above the drop and the feet one size below: a size of 0.4 gives a
        // streak 0.8 tall and 0.1 wide at the foot.
        corners[0].pos = drop.pos + kAxisY * drop.size;
        corners[1].pos = drop.pos + (side - kAxisY) * drop.size + slant;
        corners[2].pos = drop.pos - (side + kAxisY) * drop.size + slant;
        batch.addTriangle(corners);
    }
}

void spot_drawcode(Instance* pool) {
    if (pool->numParticles < 1 || !pool->triangles) return;
    RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    // The batch lives inside this call and draws at its end, so the blend may only be changed back
    // afterwards. The source blend is already the layer's own.
    drawSpots(pool);
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
}

void halo_drawcode(Instance* pool) {
    RwRenderStateSet(kStateDestBlend, pool->destBlend);
    if (pool->numParticles < 1) return;
    // Whether a halo is seen is settled by line_check, not by depth. The test comes back on only
    // after drawHalos has closed its batch, and so drawn it.
    RwRenderStateSet(kStateZTest, false);
    drawHalos(pool);
    RwRenderStateSet(kStateZTest, true);
}

void trailDrawCode(Instance* trail) {
    RwRenderStateSet(kStateDestBlend, trail->destBlend);
    const auto& ribbon = record<WeaponTrail>(trail);
    const int count = ribbon.rows * WeaponTrail::pointsPerRow;
    // A strip needs three vertices for its first triangle.
    if (count < 3) return;

    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSet(kStateZWrite, false);
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::InvSrcAlpha);
    // Only the rows in use are sent; the rest of the array is left out.
    if (RwIm3DTransform(std::span(ribbon.vertices).first(count), nullptr, RwIm3DFormat::Colored)) {
        RwIm3DRenderPrimitive(RwPrimitive::TriStrip);
        RwIm3DEnd();
    }
    RwRenderStateSet(kStateVertexAlpha, false);
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
}

/*
 * Draws particle pools. ProcessParticles sets the render states for a layer and calls the draw
 * callback of each of its pools. The fast callbacks copy a pool into one shared buffer and draw it
 * as camera-facing squares with a single texture, while the others build a triangle for each
 * particle, which can also be turned. Apart from particles_drawcode, the callbacks here also take
 * HUD pools, whose points are first brought from camera space into the world.
 */
#include "fx/draw/sprites.h"

#include <utility>

#include "frame/maths.h"
#include "fx/draw/batch.h"
#include "platform/engine/render_state.h"
#include "script/particles.h"
#include "world/camera/game_camera.h"

namespace {

constexpr int kMaxFastSprites = 1024;
constexpr float kAlwaysDrawnDistance = 2.0f;

// A sprite's width is 256 to the unit of size, and 1024 to the unit of its half side.
constexpr float kWidthPerSize = 256.0f;
// Size 1 becomes a width of 256 and then a half side of 0.25, so the square is half a unit wide.
constexpr float kWidthPerHalfSide = 1024.0f;

struct SpriteQuad {
    RwV3d position;
    float width = 0.0f;
    float height = 0.0f;
    RwRGBA colour;  // each channel halved
};

// Filled anew for each pool, so its entries hold only until that pool has been drawn.
std::array<SpriteQuad, kMaxFastSprites> fastSpriteBuff;

// Drops the lowest bit, which doubled does not bring back: 255 becomes 127, and then 254.
constexpr RwRGBA halved(RwRGBA c) {
    return {toByte(c.red >> 1), toByte(c.green >> 1), toByte(c.blue >> 1), toByte(c.alpha >> 1)};
}

constexpr RwRGBA doubled(RwRGBA c) {
    return {toByte(c.red << 1), toByte(c.green << 1), toByte(c.blue << 1), toByte(c.alpha << 1)};
}

bool isHud(const Instance* pool) { return (pool->flags & kFlagHud) != 0; }

bool isShown(const Instance* pool) { return isHud(pool) ? pool->renderMode != RenderMode::Hidden : pool->visible; }

// While it lives, a HUD pool is drawn over the scene, from points in camera space. Other pools are left as they are.
class HudPlacement {
public:
    explicit HudPlacement(const Instance* pool) : hud_(isHud(pool)) {
        if (hud_) RwRenderStateSetDepth(false, true);
    }
    ~HudPlacement() { RwRenderStateSetDepth(zTest_, zWrite_); }
    HudPlacement(const HudPlacement&) = delete;
    HudPlacement& operator=(const HudPlacement&) = delete;

    RwV3d worldPoint(const Particle& particle) const {
        return hud_ ? transformPoint(particle.pos, cameraMatrix()) : particle.pos;
    }

private:
    bool hud_;
    // These initialisers run before the constructor's body, so they catch the states as they were
    // before the HUD's own are set.
    bool zTest_ = RwRenderStateGet(kStateZTest);
    bool zWrite_ = RwRenderStateGet(kStateZWrite);
};

void PPSPriteDraw(std::span<const SpriteQuad> quads) {
    const RwMatrix& camera = cameraMatrix();
    const RwMatrix toCamera = RwMatrixInvert(camera);
    TriangleBatch batch(&camera);
    for (const SpriteQuad& quad : quads) {
        // In camera space the corners can be offset along x and y alone. The batch was given the
        // camera's matrix, which takes them back to the world.
        const auto [x, y, z] = transformPoint(quad.position, toCamera);
        const float w = quad.width / kWidthPerHalfSide;
        const float h = quad.height / kWidthPerHalfSide;
        const RwRGBA colour = doubled(quad.colour);
        // The corners are (w, h), its quarter turn (-h, w), and the opposites of both. Equal width
        // and height give an upright square.
        batch.addQuad({vertexAt({x + w, y + h, z}, colour, 0.0f, 0.0f), vertexAt({x - h, y + w, z}, colour, 1.0f, 0.0f),
                       vertexAt({x + h, y - w, z}, colour, 0.0f, 1.0f),
                       vertexAt({x - w, y - h, z}, colour, 1.0f, 1.0f)});
    }
}

void drawSquares(const Instance* pool, bool (*isHidden)(int state)) {
    const HudPlacement placement(pool);
    std::size_t count = 0;
    for (const Particle& particle : liveParticles(pool)) {
        const float width = kWidthPerSize * particle.size;
        SpriteQuad& quad = fastSpriteBuff[count++];
        quad = {placement.worldPoint(particle), width, width, halved(particle.rgba)};
        // A hidden sprite still takes its place in the buffer, and is drawn fully transparent.
        if (isHidden(particle.state)) quad.colour.alpha = 0;
    }
    RwRenderStateSet(kStateTexture, pool->particles[0].texture);
    PPSPriteDraw({fastSpriteBuff.data(), count});
}

// A pool with more sprites than the buffer holds is not drawn at all, rather than cut short.
bool fitsFastSprites(const Instance* pool) { return pool->numParticles > 0 && pool->numParticles <= kMaxFastSprites; }

void chooseBlend(const Instance* pool) {
    using enum RwBlendFunction;
    // The pool's own choice comes first and leaves the source blend alone. Only without one does
    // the render mode set both.
    if (pool->destBlend != None) return RwRenderStateSet(kStateDestBlend, pool->destBlend);
    switch (pool->renderMode) {
    case RenderMode::Additive: return RwRenderStateSetBlend(SrcAlpha, One);
    case RenderMode::Darkening: return RwRenderStateSetBlend(Zero, InvSrcAlpha);
    default: return RwRenderStateSetBlend(SrcAlpha, InvSrcAlpha);
    }
}

std::array<RwIm3DVertex, 3> facingTriangle(const Particle& particle, const RwV3d& centre, RwMatrix camera) {
    // The camera is a copy, so it can be turned about its line of sight. Only its axes are used
    // afterwards, so its position does not matter.
    if (particle.angle != 0.0f) RwMatrixRotate(camera, camera.at, particle.angle, RwCombine::PostConcat);
    return spriteTriangle(centre, camera.right, camera.up, particle.size, particle.rgba);
}

}  // namespace

void ProcessParticles(int layer) {
    // Particles are hidden by what is nearer, but write no depth and so do not cut into each
    // other. These states are set once for the layer, so a callback that changes the depth states
    // has to put them back.
    RwRenderStateSetDepth(true, false);
    RwRenderStateSetBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::One);
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
    RwRenderStateSet(kStateTextureFilter, RwTextureFilter::Linear);
    RwRenderStateSet(kStateVertexAlpha, true);

    for (Instance* object : listedObjects()) {
        const bool isPool = object->kind == InstanceKind::Particles || object->kind == InstanceKind::ModelWithParticles;
        if (isPool && object->layer == layer && object->drawCode) object->drawCode(object);
    }

    RwRenderStateSet(kStateDestBlend, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(kStateZWrite, true);
}

void fastsprites_drawcode(Instance* pool) {
    if (!fitsFastSprites(pool) || !isShown(pool)) return;
    const RwBlendFunction source = RwRenderStateGet(kStateSrcBlend);
    const RwBlendFunction destination = RwRenderStateGet(kStateDestBlend);
    chooseBlend(pool);
    // Here any negative state hides a sprite; fastsprites_radius_drawcode hides only
    // kParticleHidden.
    drawSquares(pool, [](int state) { return state < 0; });
    RwRenderStateSetBlend(source, destination);
}

void fastsprites_radius_drawcode(Instance* pool) {
    // A pool this near is drawn even when it is not marked visible.
    const bool close = !isHud(pool) && pool->camDist <= kAlwaysDrawnDistance;
    if (!fitsFastSprites(pool) || !(isShown(pool) || close)) return;
    RwRenderStateSet(kStateDestBlend, pool->destBlend);
    drawSquares(pool, [](int state) { return state == kParticleHidden; });
}

void particles_ST_drawcode(Instance* pool) {
    if (pool->numParticles < 1 || !isShown(pool)) return;
    // Must be declared before the batch: locals are destroyed in reverse order, so the batch draws
    // its last triangles while the HUD's depth states still hold.
    const HudPlacement placement(pool);
    RwRenderStateSet(kStateDestBlend, pool->destBlend);

    TriangleBatch batch;
    batch.useTexture(pool->particles[0].texture);
    for (Particle& particle : liveParticles(pool)) {
        if (particle.state == kParticleHidden) continue;
        auto corners = facingTriangle(particle, placement.worldPoint(particle), cameraMatrix());
        // Exchanges the picture's left and right at the base. The apex lies in the middle column
        // and needs no change.
        if (particle.state & kParticleMirrored) std::swap(corners[1].u, corners[2].u);
        batch.addTriangle(corners);
        // Clears the mirrored flag as well, so it has to be set again for each frame that needs
        // it. Hidden particles were skipped above and keep their state.
        particle.state = 0;
    }
}

void particles_ST_NOZ_drawcode(Instance* pool) {
    RwRenderStateSetDepth(false, false);
    particles_ST_drawcode(pool);
    // The depth states that ProcessParticles gave the layer.
    RwRenderStateSetDepth(true, false);
}

void particles_drawcode(Instance* pool) {
    if (!pool->visible || pool->numParticles < 1) return;
    RwRenderStateSet(kStateDestBlend, pool->destBlend);

    TriangleBatch batch;
    for (Particle& particle : liveParticles(pool)) {
        // A change of texture sends off the batch, so particles that share one cost fewer draw
        // calls when they follow each other.
        batch.useTexture(particle.texture);
        batch.addTriangle(facingTriangle(particle, particle.pos, cameraMatrix()));
        particle.state = 0;
    }
}

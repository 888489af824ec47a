/*
 * Draws the 3D part of a frame in passes whose order decides what shows over what. The world goes
 * first and fills the depth buffer, and the blended layers, trails, particles and hero follow,
 * tested against it. Apart from the world and the particles, the passes pick their objects from
 * the same list by render mode, layer, code or flag. A pass that needs other fog, culling or depth
 * settings changes them itself, so moving one also changes what its neighbours start with.
 */
#include "frame/main/scene_passes.h"

#include "frame/scene.h"
#include "fx/draw/sprites.h"
#include "fx/trails/weapon_trail.h"
#include "hero/aura.h"
#include "platform/engine/camera.h"
#include "platform/engine/render_state.h"
#include "platform/engine/world.h"
#include "script/generic/appearance.h"
#include "script/instance.h"
#include "world/camera/game_camera.h"

namespace {

using Blend = RwBlendFunction;

// A blended object more opaque than this hides what is drawn behind it later.
constexpr int kSolidAlpha = 192;

// These passes draw an atomic whatever its flags, so they must pass over an object that has been deleted and hidden.
bool hasModelToDraw(const Instance* object) { return object->atomic && object->deleteState != DeleteState::Hidden; }

// Lends the atomic its render flag for one draw and then puts all the flags back, so that one kept
// out of the world's own drawing stays out of it.
void renderAtomic(RpAtomic* atomic) {
    const unsigned flags = atomic->flags;
    atomic->flags |= kAtomicRender;
    RpAtomicRender(atomic);
    atomic->flags = flags;
}

void useFog() {
    RwRenderStateSet(kStateFog, true);
    RwRenderStateSet(kStateFogType, RwFogType::Linear);
    RwRenderStateSet(kStateFogColor, {fogy.red, fogy.green, fogy.blue, 255});
}

void setAlphaTest(int reference, bool zBeforeTexture) {
    RwRenderStateSet(kStateAlphaTestRef, reference);
    RwRenderStateSet(kStateZBeforeTexture, zBeforeTexture);
}

// Leaves and railings are cut out by the alpha test, and what it cuts must leave the depth buffer alone.
void drawWorld(RpWorld* world) {
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
    useFog();
    world->flags |= kWorldLight;
    RwRenderStateSetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    // With the depth test ahead of texturing, a texel would write its depth before the alpha test
    // could reject it. For the world the order is therefore turned round, and the line after the
    // render restores the usual one.
    setAlphaTest(alphaThreshold, false);
    RpWorldRender(world);
    setAlphaTest(1, true);
}

bool isDrawnByCode(const Instance* object) { return object->kind == InstanceKind::Code && object->drawCode; }

void drawCodeObjects() {
    for (Instance* object : listedObjects()) {
        if (isDrawnByCode(object)) object->drawCode(object);
    }
}

// A second time, so that they show over the blended objects.
void drawWeaponTrails() {
    for (Instance* object : listedObjects()) {
        if (isDrawnByCode(object) && object->code == trailCode) object->drawCode(object);
    }
}

// Nothing is sorted by distance here. Objects of one layer blend in list order, so the layer is
// the means of putting one behind another.
void drawBlendedLayer(int layer) {
    for (Instance* object : listedObjects()) {
        const RenderMode mode = object->renderMode;
        const bool blends =
            mode == RenderMode::Additive || mode == RenderMode::Blended || mode == RenderMode::Darkening;
        if (blends && object->layer == layer) render_alpha_object(object);
    }
}

void drawAura() {
    Instance* aura = instanceAt(aura_id);
    if (!aura || aura->renderMode == RenderMode::Hidden) return;
    // The glow is tested against the scene but writes no depth, or its quads would cut holes in
    // what is blended after it.
    RwRenderStateSetDepth(true, false);
    RwRenderStateSetBlend(Blend::SrcAlpha, Blend::One);
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
    fastsprites_drawcode(aura);
    RwRenderStateSet(kStateDestBlend, Blend::InvSrcAlpha);
    RwRenderStateSet(kStateZWrite, true);
}

// Depth first and colour after, so that only the nearest surface shows and a ghost's insides do not.
void drawFaded(Instance* object) {
    object->atomic->flags = kAtomicRender | kAtomicCollisionTest;
    RwRenderStateSetDepth(true, true);
    // Zero and One keep the picture as it is and add nothing, so this draw changes depth alone.
    // The full alpha keeps the alpha test from treating a faint object differently from a solid
    // one.
    RwRenderStateSetBlend(Blend::Zero, Blend::One);
    alpha_object(object, 255);
    RpAtomicRender(object->atomic);

    RwRenderStateSet(kStateZWrite, false);
    RwRenderStateSetBlend(Blend::SrcAlpha, object->destBlend);
    alpha_object(object, object->alpha);
    RpAtomicRender(object->atomic);
    // Without its render flag the atomic is left out of the world's drawing in the next frame.
    object->atomic->flags = 0;
}

void drawHeroLayers() {
    drawAura();
    RwRenderStateSet(kStateCullMode, RwCullMode::Back);
    drawBlendedLayer(kLayerBeforeFaded);
    for (Instance* object : listedObjects()) {
        // For a faded object an alpha of 0 means gone, unlike in applyTintAndAlpha, where 0 leaves
        // the model's own alpha.
        if (object->renderMode == RenderMode::Faded && object->alpha > 0 && hasModelToDraw(object)) drawFaded(object);
    }
    drawBlendedLayer(kLayerAfterFaded);
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
}

// A black tint and an alpha of 0 both mean "as the model is".
void applyTintAndAlpha(Instance* object) {
    // A tint of 255, 0, 0 with alpha 0 changes the colour alone, and a black tint with alpha 128
    // changes the alpha alone.
    const RwRGBA tint = object->tint;
    const bool tinted = tint.red != 0 || tint.green != 0 || tint.blue != 0;
    if (tinted && object->alpha != 0) {
        setObjectRGBA(object, tint.red, tint.green, tint.blue, object->alpha);
    } else if (tinted) {
        colour_object(object, tint.red, tint.green, tint.blue);
    } else if (object->alpha != 0) {
        alpha_object(object, object->alpha);
    }
}

void useBlendOf(const Instance* object) {
    const RenderMode mode = object->renderMode;
    // A blended object at alpha 193 writes depth and one at 192 does not. Additive and darkening
    // objects do not write it at any alpha.
    RwRenderStateSetDepth(true, mode == RenderMode::Blended && object->alpha > kSolidAlpha);
    // Darkening takes nothing from the object's colour and keeps 1 - alpha of the picture: an
    // alpha of 128 leaves about half the brightness. Additive keeps the whole picture and adds to
    // it.
    RwRenderStateSetBlend(mode == RenderMode::Darkening ? Blend::Zero : Blend::SrcAlpha,
                          mode == RenderMode::Additive ? Blend::One : Blend::InvSrcAlpha);
}

}  // namespace

void drawFarScenery(RwCamera* camera) {
    // The planes are changed before the update begins and put back after it ends, so that the main
    // scene is drawn with the normal distances.
    camera->farPlane = noFogViewDist;
    camera->fogPlane = noFogDist;
    if (RwCameraBeginUpdate(camera)) {
        useFog();
        RwRenderStateSetDepth(true, true);
        RwRenderStateSetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
        RwRenderStateSet(kStateAlphaPrimitiveBuffer, true);
        for (Instance* object : listedObjects()) {
            if (object->renderMode != RenderMode::Far || !hasModelToDraw(object)) continue;
            renderAtomic(object->atomic);
            object->atomic->flags &= ~kAtomicRender;  // or the world would draw it again
        }
        RwCameraEndUpdate(camera);
    }
    camera->farPlane = viewDist;
    camera->fogPlane = fogDist;
}

void drawScene(RpWorld* world) {
    drawWorld(world);
    drawCodeObjects();

    RwRenderStateSet(kStateCullMode, RwCullMode::Back);
    drawBlendedLayer(kLayerScene);
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
    drawBlendedLayer(kLayerAfterScene);
    drawWeaponTrails();

    // Particles are drawn without fog, but the hero's layers between the two particle passes need
    // it back.
    RwRenderStateSet(kStateFog, false);
    ProcessParticles(kLayerScene);
    RwRenderStateSet(kStateFog, true);
    if (g_renderDorrel) drawHeroLayers();

    RwRenderStateSet(kStateFog, false);
    ProcessParticles(kLayerFront);
    CameraRender();
    RenderOverlays();
}

// Each model first stamps its depth over whatever scenery it pokes into, and then sorts against itself.
void drawHudObjects() {
    // Blended objects may have left depth writes off. Without them the first draw would stamp
    // nothing, and the second would be tested against the scenery.
    RwRenderStateSet(kStateZWrite, true);
    for (Instance* object : listedObjects()) {
        if (!(object->flags & kFlagHud) || object->renderMode == RenderMode::Hidden || !hasModelToDraw(object))
            continue;
        for (const bool depthTested : {false, true}) {
            RwRenderStateSet(kStateZTest, depthTested);
            renderAtomic(object->atomic);
        }
    }
    RwRenderStateSetDepth(true, true);
    ProcessParticles(kLayerHud);
}

void render_alpha_object(Instance* object) {
    // Set ahead of the early return, so that an object that is out of sight now goes on being
    // tested and can appear later.
    object->flags |= kFlagVisibilityTested;
    if (!object->visible || !hasModelToDraw(object)) return;
    applyTintAndAlpha(object);
    useBlendOf(object);
    renderAtomic(object->atomic);
}

/*
 * Changes how a model is coloured, lit and mapped by writing straight into its materials, geometry
 * flags and texture coordinates. The functions that take an instance and touch its geometry reach
 * it through geometryOf, whose null result ends the work. Those that take an atomic make the same
 * checks themselves.
 */
#include "script/generic/appearance.h"

#include "frame/maths.h"
#include "frame/scene.h"
#include "frame/text.h"
#include "platform/engine/atomic.h"
#include "platform/engine/camera.h"
#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace {

// The caller's lambda receives each material's colour by reference, so alpha_object can change one
// channel and leave the other three as they are.
template <typename Paint>
void paintMaterials(Instance* self, Paint paint) {
    RpGeometry* geometry = geometryOf(self);
    if (!geometry || geometry->flags & kGeometryPrelit) return;
    // Without this flag RenderWare leaves material colours out of the result and the new ones
    // would not show.
    geometry->flags |= kGeometryModulateMaterialColor;
    for (RpMaterial* material : geometry->materials) paint(material->color);
}

void allMaterialSetEnvMap(RpMaterial* material, RwTexture* texture, float shininess) {
    if (!material->texture) return;
    material->envMap.texture = texture;
    // The reflection is worked out from the scene camera's frame, so it shifts with the view. With
    // no camera the frame is null.
    material->envMap.frame = Scene.camera ? Scene.camera->frame.get() : nullptr;
    material->envMap.coefficient = shininess;
}

}  // namespace

RpGeometry* geometryOf(const Instance* self) { return self && self->atomic ? self->atomic->geometry.get() : nullptr; }

void setAtomicFlags(Instance* self, unsigned flags) {
    // Replaces the whole flag word, so a caller who wants to keep a bit must pass it again.
    if (self->atomic) self->atomic->flags = flags;
}

void setObjectRGBA(Instance* self, int red, int green, int blue, int alpha) {
    paintMaterials(self, [=](RwRGBA& colour) { colour = {toByte(red), toByte(green), toByte(blue), toByte(alpha)}; });
}

void colour_object(Instance* self, int red, int green, int blue) {
    paintMaterials(self, [=](RwRGBA& colour) { colour = {toByte(red), toByte(green), toByte(blue), colour.alpha}; });
}

void alpha_object(Instance* self, int alpha) {
    paintMaterials(self, [=](RwRGBA& colour) { colour.alpha = toByte(alpha); });
}

void bright_object(Instance* self, int brightness) { colour_object(self, brightness, brightness, brightness); }

void lightMeOff(Instance* self) {
    if (RpGeometry* geometry = geometryOf(self)) geometry->flags &= ~kGeometryLight;
}

void lightMeOn(Instance* self) {
    if (RpGeometry* geometry = geometryOf(self)) geometry->flags |= kGeometryLight;
}

int find_eye_material(Instance* self, std::string_view text) {
    const RpGeometry* geometry = geometryOf(self);
    for (int i = 0; geometry && i < std::ssize(geometry->materials); ++i) {
        const RwTexture* texture = geometry->materials[i]->texture;
        if (texture && contains(texture->name, text)) return i;
    }
    return -1;
}

void atomicScrollTexture(RpAtomic* atomic, float du, float dv) {
    if (!atomic || !atomic->geometry) return;
    // RenderWare allows vertex data to be edited only between lock and unlock; the unlock makes
    // the renderer take up the new coordinates.
    RpGeometryLock(atomic->geometry);
    // The shift adds up from call to call: 100 calls with du 0.01 slide the texture by one full
    // width.
    for (RwTexCoords& coords : atomic->geometry->texCoords) coords = {coords.u + du, coords.v + dv};
    RpGeometryUnlock(atomic->geometry);
}

void atomicSetEnvMap(RpAtomic* atomic, RwTexture* texture, float shininess) {
    if (!atomic) return;
    atomic->materialEffects = true;
    if (texture) texture->filter = RwTextureFilter::Linear;
    if (!atomic->geometry) return;
    for (RpMaterial* material : atomic->geometry->materials) allMaterialSetEnvMap(material, texture, shininess);
}

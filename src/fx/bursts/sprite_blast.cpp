/*
 * Runs a flash as a pool of one sprite: the creator stores the growth and fade numbers in the
 * pool's record, and spriteBlastCode applies them every frame until the alpha has run out.
 */
#include "fx/bursts/sprite_blast.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"

namespace {

struct SpriteBlast {
    float growthFactor = 0.0f;
    float growthStep = 0.0f;
    int fadeStep = 0;
};

}  // namespace

void createSpriteBlast(const RwV3d& position, int alpha, int fadeStep, int sprite, float size, float growthFactor,
                       float growthStep) {
    Instance* self = instanceAt(init_particle_inst(position, spriteBlastCode, fastsprites_drawcode, 1));
    if (!self) return;
    RwTexture* texture = spriteAt(sprite == kDefaultFlash ? kSpriteFlash : sprite);
    addSprite(self, position, size, texture, withAlpha(kOpaqueWhite, alpha));
    record<SpriteBlast>(self) = {growthFactor, growthStep, fadeStep};
}

void spriteBlastCode(Instance* self) {
    const auto& blast = record<SpriteBlast>(self);
    Particle& flash = self->particles[0];
    flash.size = flash.size * blast.growthFactor + blast.growthStep;
    const int alpha = flash.rgba.alpha - blast.fadeStep;
    // Alpha 100 with a fadeStep of 49 gives 51, then 2, which is stored as 1 and ends the flash in
    // the same frame. A fadeStep of 0 would keep it alive.
    flash.rgba.alpha = toByte(alpha <= 2 ? 1 : alpha);
    if (alpha <= 2) del_inst(self);
}

/*
 * Pairs a model with a pool of one sprite and switches between them by distance. initSpriteLod
 * prepares the owner so that its render mode alone decides whether it shows, and spriteLodCode
 * then sets that mode and the sprite's alpha every frame.
 */
#include "fx/draw/sprite_lod.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "script/generic/appearance.h"

namespace {

struct SpriteLod {
    InstanceRef owner;
    float heightOffset = 0.0f;
    float switchDistance = 0.0f;
    float sizeFactor = 0.0f;
};

}  // namespace

void initSpriteLod(Instance* owner, RwTexture* texture, float heightOffset, float sizeFactor, float switchDistance) {
    Instance* self = instanceAt(init_particle_inst(owner->pos, spriteLodCode, fastsprites_drawcode, 1));
    if (!self) return;
    // Out of the world's pass, the model shows only while its render mode puts it in the blended one.
    setAtomicFlags(owner, 0);
    owner->renderMode = RenderMode::Blended;
    owner->alpha = 255;

    record<SpriteLod>(self) = {owner, heightOffset, switchDistance, sizeFactor};
    self->destBlend = RwBlendFunction::InvSrcAlpha;
    // Starts with alpha 0, so that the sprite does not show before spriteLodCode has compared the
    // distance.
    addSprite(self, owner->pos, sizeFactor, texture, withAlpha(kOpaqueWhite, 0));
}

void spriteLodCode(Instance* self) {
    const auto& lod = record<SpriteLod>(self);
    Instance* owner = lod.owner;
    if (!owner) return del_inst(self);

    Particle& sprite = self->particles[0];
    // The pool moves along too, because the distance compared below is the pool's own.
    sprite.pos = self->pos = owner->pos + kAxisY * lod.heightOffset;
    if (self->camDist < lod.switchDistance) {
        sprite.rgba.alpha = 0;
        owner->renderMode = RenderMode::Blended;
    } else {
        sprite.size = owner->scale.x * lod.sizeFactor;
        // With a factor of 0 the sprite stays transparent, and the owner simply disappears from
        // switchDistance on.
        if (lod.sizeFactor != 0.0f) sprite.rgba.alpha = 255;
        owner->renderMode = RenderMode::World;
    }
}

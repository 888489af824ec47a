/*
 * Throws chips out of a point as the sprites of one pool. They all start opaque and lose the same
 * alpha every frame, so they run out together, and the first chip to get there deletes the pool
 * for all of them.
 */
#include "fx/bursts/sprite_debris.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "script/generic/motion.h"

namespace {

struct SpriteDebris {
    int fadeStep = 0;
};

struct Chip {
    float spin;
    RwV3d velocity;
};

}  // namespace

void createSpriteDebris(const RwV3d& position, RwTexture* texture, int fadeStep, int count, bool upward, float size,
                        float speed, float spin) {
    Instance* self = instanceAt(init_particle_inst(position, spriteDebrisCode, particles_ST_drawcode, count));
    if (!self) return;
    self->destBlend = RwBlendFunction::InvSrcAlpha;
    self->radius = 1.0f;
    record<SpriteDebris>(self).fadeStep = fadeStep;

    for (int i = 0; i < count; ++i) {
        const RwV3d start = self->pos + RwV3dCreateRandPointInSph(size);
        auto& chip = effectWork<Chip>(*addSprite(self, start, size, texture, kOpaqueWhite));
        chip.spin = spin * randOnePMNew();
        chip.velocity = randVectorPM() * speed;
        if (upward) chip.velocity.y = std::fabs(chip.velocity.y);
    }
}

void spriteDebrisCode(Instance* self) {
    const int fadeStep = record<SpriteDebris>(self).fadeStep;
    for (Particle& particle : liveParticles(self)) {
        auto& chip = effectWork<Chip>(particle);
        particle.angle += chip.spin;
        if (std::uint8_t& alpha = particle.rgba.alpha; alpha != 0) {
            alpha = toByte(alpha - fadeStep);
            // Ends the pool while the alpha is still too low for another whole step. A fadeStep of
            // 50 gives 205, 155, 105, 55 and 5, so the fifth frame is the last.
            if (alpha <= fadeStep) {
                alpha = 0;
                // Leaves the loop at once, because the particles that it walks over belong to the
                // deleted pool.
                return del_inst(self);
            }
        }
        particle.pos += chip.velocity;
        chip.velocity.y += kGravity;
    }
}

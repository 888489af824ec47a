/*
 * Makes a pool of puffs around a point and steps it until all have faded. The three create
 * functions form a chain, each filling in one more default, and only the last builds the pool.
 * Every puff gets its own direction, speed and spin there, and explosionCloudCode only slows,
 * grows and fades it.
 */
#include "fx/bursts/explosion_cloud.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"

namespace {

constexpr RwRGBA kCloudColour{255, 255, 255, 125};
constexpr float kStartRadius = 0.025f;
constexpr int kFadeStep = 5;
constexpr float kDrag = 0.8f;
constexpr float kGrowth = 1.0005f;

struct Puff {
    float spin;
    RwV3d direction;
    float speed;
};

}  // namespace

void createExplosionCloud(const RwV3d& position, int count, float size) {
    createExplosionCloud2(position, count, sprites[kSpriteFireball], size);
}

void createExplosionCloud2(const RwV3d& position, int count, RwTexture* texture, float size) {
    createExplosionCloud3(position, count, texture, kCloudColour, size);
}

void createExplosionCloud3(const RwV3d& position, int count, RwTexture* texture, RwRGBA colour, float size) {
    Instance* self = instanceAt(init_particle_inst(position, explosionCloudCode, particles_ST_drawcode, count));
    if (!self) return;
    self->radius = 1.0f;

    for (int i = 0; i < count; ++i) {
        const RwV3d start = position + RwV3dCreateRandPointInSph(kStartRadius);
        Particle* sprite = addSprite(self, start, size * (10.0f * randOneNew() + 5.0f), texture, colour);
        sprite->angle = 359.0f * randOneNew();
        // Speed is scaled by `size` too, so a larger cloud spreads in proportion: at size 0.045
        // the first step is at most about 0.047.
        effectWork<Puff>(*sprite) = {-5.0f * randOnePMNew(), randDirection(), size * (0.05f + randOneNew())};
    }
}

void explosionCloudCode(Instance* self) {
    bool anyLeft = false;
    for (Particle& sprite : liveParticles(self)) {
        auto& puff = effectWork<Puff>(sprite);
        sprite.angle += puff.spin;
        // Tested before the fade, so a puff on its last step no longer counts and the pool goes in
        // that same step.
        if (sprite.rgba.alpha > kFadeStep) {
            sprite.state |= kParticleChanged;
            anyLeft = true;
        }
        fadesOut(sprite, kFadeStep);
        sprite.pos += puff.direction * puff.speed;
        // The steps shrink by a fifth each time, so a puff gets no further than 5 times its first
        // step.
        puff.speed *= kDrag;
        sprite.size *= kGrowth;
    }
    if (!anyLeft) del_inst(self);
}

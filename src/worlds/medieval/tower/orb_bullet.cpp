/*
 * Makes a bullet of three spinning, flickering sprites and moves it in a straight line until its
 * life runs out. createOrbBullet installs orbBulletCode, which carries the sprites along and puts
 * the bullet in the hero's hitLink when it is close to him.
 */
#include "worlds/medieval/tower/orb_bullet.h"

#include "frame/level_request.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/measure.h"
#include "world/banks/sound_ids.h"

namespace {

void flare(Particle& sprite) {
    sprite.rgba.alpha = toByte(100.0f + 120.0f * randOneNew());
    sprite.angle = 360.0f * randOneNew();
}

}  // namespace

Instance* createOrbBullet(const RwV3d& pos, const RwV3d& velocity, RwTexture* texture, RwRGBA colour, float size) {
    Instance* self = instanceAt(init_particle_inst(pos, orbBulletCode, particles_ST_drawcode, kOrbBulletSprites));
    if (!self) return nullptr;
    self->vel = velocity;
    // Runs until addSprite has no more to give and returns null.
    while (Particle* sprite = addSprite(self, pos, size, texture, colour)) {
        flare(*sprite);
        effectWork<OrbBulletSprite>(*sprite).angleStep = 150.0f * (randOneNew() - 0.5f);
    }
    return self;
}

void orbBulletCode(Instance* self) {
    // Read before it is lowered: 120 down to 0 gives 121 moves, or 3.63 units at a speed of 0.03,
    // and the next call deletes the bullet.
    if (record<OrbBullet>(self).bulletLife-- < 0) return del_inst(self);
    if (level == kTowerLevel) makeSound(self, kSoundOrbLoop, 1.0f, 1.0f, 0.2f);
    if (self->camDist < 1.0f && objRange(self, dorrelInst) < kHeroCollisionRadius) dorrelInst->hitLink = self;

    self->pos += self->vel;
    for (Particle& sprite : liveParticles(self)) {
        sprite.pos = self->pos;
        sprite.angle += effectWork<OrbBulletSprite>(sprite).angleStep;
        fadesOut(sprite, 4);
        if (sprite.rgba.alpha < 60) flare(sprite);
    }
}

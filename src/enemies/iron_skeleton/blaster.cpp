/*
 * Launches the skeleton's shots and flies them frame by frame. The aim is taken once, at launch,
 * so a shot keeps a straight line at fixed speed. In flight it reports hits by writing itself into
 * the hitLink of the hero or of a blast, and it ends when its life runs out, its next step hits a
 * line or it meets a blast.
 */
#include "enemies/iron_skeleton/blaster.h"

#include "enemies/iron_skeleton/iron_skeleton.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "world/collision/lines.h"
#include "worlds/medieval/tower/orb_bullet.h"

namespace {

constexpr RwRGBA kYellow{233, 233, 15, 255};
constexpr float kSpeed = 0.06f;
constexpr float kScatter = 0.05f;  // about the hero, on each axis
constexpr float kInterceptRange = 0.05f;

// A blast with hitLink set is already taken, so a second bullet leaves it alone.
bool canBeShotDown(const Instance* other) {
    const auto* blast = other->code == spiritBlastCode ? findRecord<SpiritBlast>(other) : nullptr;
    return blast && !other->hitLink && blast->type() != kShotFire;
}

// A tie goes to the blast, and only the hero's position gets scatter: with a blast at 1.0 and him
// at 1.5, the shot goes exactly at the blast.
RwV3d chooseTarget(const Instance* bullet) {
    const Instance* nearest = nullptr;
    for (const Instance* other : listedObjects()) {
        if (canBeShotDown(other) && (!nearest || objRange(bullet, other) < objRange(bullet, nearest))) nearest = other;
    }
    if (nearest && objRange(bullet, nearest) <= objRange(bullet, dorrelInst)) return nearest->pos;
    return dorrelInst->pos + randVectorPM() * kScatter;
}

bool shootsDownBlast(Instance* self) {
    for (Instance* other : listedObjects()) {
        if (!canBeShotDown(other) || objRange(self, other) >= kInterceptRange) continue;
        other->hitLink = self;
        return true;
    }
    return false;
}

}  // namespace

void fireBlaster(Instance* skeleton, BlasterHand hand) {
    Instance* self =
        instanceAt(init_particle_inst(skeleton->pos, orbBulletCodeClone, particles_ST_drawcode, kOrbBulletSprites));
    if (!self) return;
    const auto& gunner = record<IronSkeleton>(skeleton);
    // Must come before the aim, which measures distances from the bullet.
    self->pos = bonePoint(skeleton, hand == BlasterHand::Left ? gunner.leftHandFrame : gunner.rightHandFrame);
    self->vel = unit(chooseTarget(self) - self->pos) * kSpeed;

    while (Particle* sprite = addSprite(self, self->pos, 0.15f, sprites[kSpriteTwinkle], kYellow)) {
        effectWork<OrbBulletSprite>(*sprite).angleStep = 150.0f * (randOneNew() - 0.5f);
        sprite->rgba.alpha = toByte(120.0f * randOneNew() + 100.0f);
        sprite->angle = 360.0f * randOneNew();
    }
}

void orbBulletCodeClone(Instance* self) {
    // The test reads the value before the decrement, so a life of 1 gives two steps.
    if (record<OrbBullet>(self).bulletLife-- < 0) return del_inst(self);
    if (objRange(self, dorrelInst) < kHeroCollisionRadius) dorrelInst->hitLink = self;

    RwV3d next;
    if (shootsDownBlast(self) || line_hit(next, self->pos, self->pos + self->vel)) return del_inst(self);
    self->pos += self->vel;
    for (Particle& sprite : liveParticles(self)) {
        sprite.pos = self->pos;
        sprite.angle += effectWork<OrbBulletSprite>(sprite).angleStep;
    }
}

/*
 * Fires the cannon's ball and moves it until it fades, runs out of lifetime or has been marked as
 * hitting something. Each frame drags the streak along, dims its head and takes the head's
 * position as the object's own, which the hero test and the final burst both use.
 */
#include "worlds/carnival/cannon_bullet.h"

#include "frame/clock.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/shots/enemy_bullet.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/measure.h"

namespace {

// True in the frame in which it goes out.
bool dimHead(Particle& head) {
    // Alpha drops by one a frame. A head already at zero gives false, so the going out is reported
    // once.
    if (head.rgba.alpha == 0) return false;
    head.state |= kParticleChanged;
    return --head.rgba.alpha == 0;
}

}  // namespace

void fireCannonBullet(Instance* gun, const RwMatrix& muzzle, Instance* target) {
    RwV3d start = muzzle.pos;
    Instance* self = instanceAt(
        createBlurBullet(kSpriteCannonball, kOpaqueWhite, start, muzzle.at, 15, 600, 0.02f, 0.1f, 0.2f, 6.0f));
    if (!self) return;
    self->code = lvl06_cirCannon_blurBulletCode;
    record<CannonBullet>(self) = {.shooter = gun, .target = target};
}

void lvl06_cirCannon_blurBulletCode(Instance* self) {
    if (framecnt % 4 == 0) createExplosionCloud(self->pos, 8, 0.03f);

    const std::span<Particle> streak = liveParticles(self);
    dragStreak(streak);
    const bool faded = dimHead(streak.front());
    self->pos = streak.front().pos;
    if (dorrelInst && objRange(self, dorrelInst) < kHeroCollisionRadius) dorrelInst->hitLink = self;

    auto& bullet = record<BlurBullet>(self);
    if (--bullet.lifetime != 0 && !faded) return;
    // The strike and the burst both need the bullet, so it is deleted last.
    if (bullet.hitObject) strikeObject(self, bullet.hitObject);
    createExplosionCloud(self->pos, 10, 0.07f);
    del_inst(self);
}

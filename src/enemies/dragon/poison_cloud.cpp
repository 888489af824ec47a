/*
 * Grows a cloud of fog puffs from a dragon's mouth, lets it hang, then fades it out, poisoning the
 * hero while he is within reach. One timer in poison_breath_code drives the phases: above zero it
 * emits, below zero it lingers, and past kLingerFrames it fades. The cloud is deleted when the
 * fade ends, or at once if its dragon is gone.
 */
#include "enemies/dragon/poison_cloud.h"

#include "enemies/dragon/dragon.h"
#include "frame/clock.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "script/generic/measure.h"

namespace {

constexpr int kPuffs = 50;
constexpr int kLingerFrames = 128;
constexpr int kPoisonFrames = 300;

struct PoisonCloud {
    InstanceRef dragon;
    int emitTimer = 180;  // goes on below zero, timing the fade
    bool emitting = true;
};

struct Puff {
    RwV3d direction;
    float speed;
    bool settled;
};

// Later puffs spread wider.
void addPuff(Instance* self, Instance* dragon) {
    const float spread = static_cast<float>(self->numParticles) / kPuffs;
    Particle* particle = addSprite(self, mouthPoint(dragon), 1.5f, sprites[kSpriteFog], {70, 150, 25, 128});
    if (!particle) return;
    const RwV3d aim{spread * randOnePMNew(), spread * randOnePMNew(), 1.0f};
    effectWork<Puff>(*particle) = {unit(transformVector(aim, dragon->frame->matrix)), 0.15f, false};
}

// False once nothing is left of it.
bool fade(Instance* self) {
    // The first puff's alpha is given to all, so they fade as one. From 128 it takes 127 calls to
    // reach 1, which ends the cloud, as does having no puffs.
    const int alpha = self->numParticles > 0 ? self->particles[0].rgba.alpha - 1 : 0;
    for (Particle& particle : liveParticles(self)) {
        particle.rgba.alpha = toByte(alpha);
        particle.state |= kParticleChanged;
    }
    return alpha >= 2;
}

void drift(Particle& particle) {
    auto& puff = effectWork<Puff>(particle);
    if (puff.settled) {
        particle.pos += RwV3d{0.002f * randOnePMNew(), 0.001f, 0.002f * randOnePMNew()};
        return;
    }
    // The steps shrink by a tenth each time and add up to about 0.15 / 0.1 = 1.5, the distance
    // from the mouth to the cloud's centre.
    particle.pos += puff.direction * puff.speed;
    puff.speed *= 0.9f;
    puff.settled = puff.speed <= 0.001f;
}

void poisonHeroInside(Instance* self) {
    // The reach grows with the cloud: 20 puffs give 1.0 plus the hero's own radius.
    const float reach = 0.05f * static_cast<float>(self->numParticles) + kHeroCollisionRadius;
    if (!self->visible || objRange(self, dorrelInst) >= reach) return;
    dorrelInst->hitLink = self;
    dorrelStats.pendingDamage = 1;
    dorrelStats.greenTimer = kPoisonFrames;
}

}  // namespace

void createPoisonCloud(Instance* dragon) {
    const RwV3d centre = mouthPoint(dragon) + unit(dragon->frame->matrix.at) * 1.5f;
    Instance* self = instanceAt(init_particle_inst(centre, poison_breath_code, particles_ST_drawcode, kPuffs));
    if (!self) return;
    self->destBlend = RwBlendFunction::InvSrcAlpha;
    self->radius = 1.5f;
    record<PoisonCloud>(self).dragon = dragon;
}

void poison_breath_code(Instance* self) {
    auto& cloud = record<PoisonCloud>(self);
    Instance* dragon = cloud.dragon;
    if (!dragon) return del_inst(self);

    // Running out and an early end of the breath both set the timer to -1, so the linger is
    // equally long. The second test needs a timer above zero, or it would keep resetting the
    // linger.
    if (cloud.emitTimer-- == 0 || (!(dragon->flags & kDragonFlagBreathing) && cloud.emitTimer > 0)) {
        cloud.emitting = false;
        cloud.emitTimer = -1;
    }
    if (cloud.emitting && (framecnt & 7) == 7) addPuff(self, dragon);
    if (cloud.emitTimer < -kLingerFrames && !fade(self)) return del_inst(self);

    for (Particle& particle : liveParticles(self)) drift(particle);
    poisonHeroInside(self);
}

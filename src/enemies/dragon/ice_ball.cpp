/*
 * Flies a ball of ice from the dragon's mouth toward the hero, shrinking as it goes, and bursts it
 * when it touches him, is shot, meets the world or grows too old. Each frame iceballCode steers
 * and moves the ball, lets fly decide on a burst, steps the particles and sheds new ones. After a
 * burst the hidden ball lives on as the owner of its particles until the last is gone. The three
 * counts in the record follow the live particles by kind, so each add, delete or change of kind
 * must adjust them.
 */
#include "enemies/dragon/ice_ball.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/model_pool.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kSpread = 0.2f;  // the radius of its glitter and shards
// Frames. At 0.995 a frame the ball is down to about 9% of its size by then, as 0.995 to the power
// 480 is 0.09.
constexpr int kLifetime = 480;
constexpr int kFrozenFrames = 300;
constexpr int kMostGlitter = 30;
constexpr int kMostDrips = 20;
// With the caps on glitter and drips this makes 30 + 20 + 30 = 80, the pool that createIceBall
// asks for.
constexpr int kShards = 30;
constexpr float kShardSize = 0.08f;
constexpr RwRGBA kShardColour{180, 180, 180, 50};

struct IceBall {
    RwV3d velocity;
    int age = 0;
    InstanceRef target;
    bool dying = false;
    int glitterCount = 0;
    int dripCount = 0;
    int shardCount = 0;
};

enum class IceKind { Glitter, Shard, Drip };

struct IceParticle {
    float floorHeight;  // of a drip
    IceKind kind;
    int life;  // of a shard
};

// Four draws.
RwV3d pointWithin(const Instance* self) {
    const RwV3d direction = randDirection();
    return self->pos + direction * (kSpread * randOneNew() * self->scale.x);
}

// More than a test: on contact it also freezes and hurts the hero. Contact means closer than the
// two radii together, and a hero with the scaring flag is passed over.
bool freezesTarget(Instance* self, Instance* target) {
    if (!target || objRange(self, target) >= target->radius + self->radius || (target->flags & kHeroFlagScaring)) {
        return false;
    }
    target->hitLink = self;
    dorrelStats.heldTimer = kFrozenFrames;
    dorrelStats.pendingDamage = 2;
    init_SoundFXCount(kBankSounds, target->pos, kSoundFreeze, kPositional, 64, 1.0f, 1.0f);
    return true;
}

// Drips that have already splashed count as shards, so this only tops them up: with 12 present it
// adds 18. A full pool ends the loop early.
void shatter(Instance* self, IceBall& ball) {
    while (ball.shardCount < kShards) {
        Particle* shard = addSprite(self, pointWithin(self), kShardSize, sprites[kSpriteFog], kShardColour);
        if (!shard) break;
        effectWork<IceParticle>(*shard) = {0.0f, IceKind::Shard, toInt(120.0f * randOneNew())};
        ++ball.shardCount;
    }
    self->flags &= ~kFlagHomingTarget;
    ball.dying = true;
    setAtomicFlags(self, 0);
    ball.velocity = {};
}

void fly(Instance* self, IceBall& ball) {
    // Both contact tests run before they are combined, so a ball shot in the same frame still
    // freezes the hero it touches.
    const bool touched = freezesTarget(self, ball.target);
    const bool shot = pointHitObjCode(self->pos, self, spiritBlastCode, 0.05f + self->radius) != nullptr;
    const bool struck = touched || shot || sphere_check(self->pos, 1.5f * kSpread);
    ++ball.age;
    self->scale *= 0.995f;
    if (struck || ball.age > kLifetime) shatter(self, ball);
}

// Turns the drip into a shard in place, which needs no free particle; one count falls as the other
// rises.
void splash(IceBall& ball, Particle& drip) {
    drip.size = kShardSize;
    drip.texture = sprites[kSpriteFog];
    drip.rgba = kShardColour;
    drip.state |= kParticleChanged;
    effectWork<IceParticle>(drip) = {0.0f, IceKind::Shard, 100};
    --ball.dripCount;
    ++ball.shardCount;
}

void update(Instance* self, IceBall& ball, Particle& particle) {
    auto& ice = effectWork<IceParticle>(particle);
    switch (ice.kind) {
    case IceKind::Glitter:
        particle.state |= kParticleChanged;
        if (fadesOut(particle, 3)) {
            delete_particle(self, particle);
            --ball.glitterCount;
        }
        break;
    case IceKind::Shard:
        if (--ice.life < 1) {
            delete_particle(self, particle);
            --ball.shardCount;
        } else {
            particle.pos.y += 0.001f;
        }
        break;
    case IceKind::Drip:
        particle.pos.y -= 0.02f;
        if (particle.pos.y <= ice.floorHeight) splash(ball, particle);
        break;
    }
}

void shed(Instance* self, IceBall& ball) {
    if (ball.dripCount < kMostDrips && (randInt() & 7) == 0) {
        if (Particle* drip = addSprite(self, self->pos, 0.04f, sprites[kSpritePuff], withAlpha(kOpaqueWhite, 32))) {
            // The floor is simply one unit below the ball, about 50 frames of falling at 0.02.
            effectWork<IceParticle>(*drip) = {self->pos.y - 1.0f, IceKind::Drip, 0};
            ++ball.dripCount;
        }
    }
    if (ball.glitterCount >= kMostGlitter) return;
    const RwRGBA colour = withAlpha(kOpaqueWhite, 150);
    if (Particle* glitter = addSprite(self, pointWithin(self), 0.05f, sprites[kSpriteGlitter], colour)) {
        // The other two fields are not read for glitter.
        effectWork<IceParticle>(*glitter).kind = IceKind::Glitter;
        ++ball.glitterCount;
    }
}

}  // namespace

void createIceBall(Instance* dragon, RwFrame* mouth) {
    const RwMatrix from = boneMatrix(dragon, mouth);
    const int model = g_objTOC_loadDffByName("ice_ball");
    Instance* self = instanceAt(init_inst(from.pos, model, InstanceKind::Model, iceballCode));
    if (!self || !givePoolToModel(self, particles_drawcode, 80)) return;
    self->scale = uniform(1.0f);
    setAtomicFlags(self, kAtomicRender);
    self->radius = 0.05f;
    self->flags |= kFlagHomingTarget;

    auto& ball = record<IceBall>(self);
    ball.velocity = unit(from.at) * 0.02f;
    ball.target = dorrelInst;
}

void iceballCode(Instance* self) {
    auto& ball = record<IceBall>(self);
    if (ball.target) steerToward(ball.velocity, unit(ball.target->pos - self->pos), 0.05f);
    self->pos += ball.velocity;

    if (!ball.dying) fly(self, ball);
    for (Particle& particle : liveParticles(self)) update(self, ball, particle);
    if (!ball.dying) {
        shed(self, ball);
        posRotObjectScale(self);
    }
    // This must come after shed: a ball in flight survives its first frame because shed has just
    // given it a particle.
    if (self->numParticles == 0) del_inst(self);
}

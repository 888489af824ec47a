/*
 * Keeps a fixed pool of particles spraying from a parent object. instSetup_bpSystem creates the
 * pool as a second instance and links the two by a record on each side. From then on the parent's
 * code only flips the emitter on and off by its timer, while the pool's code moves, fades and
 * re-emits the particles. The setters reach the emitter's record through the parent, so they take
 * effect only after the setup has run.
 */
#include "script/generic/emitter.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "platform/engine/frame.h"
#include "script/generic/base_object.h"
#include "script/generic/placement.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr int kParticles = 75;
constexpr float kPeakAlpha = 70.0f;
constexpr float kSmallSize = 0.04f;
constexpr float kLargeSize = 0.08f;
constexpr RwV3d kOutOfSight = uniform(-99999.0f);

struct Emitter {
    InstanceRef parent;
    bool on = false;
    float onTime = 5.0f;  // seconds
    float offTime = 0.0f;
    float timer = 0.0f;
    float smallestSize = kSmallSize;
    float sizeRange = kLargeSize - kSmallSize;
    RwV3d force;  // per second
    float growth = 0.0f;
    float startSpeed = 1.0f;
    int sprite = kSpriteArc;
};

enum class SprayPhase { FadingIn, FadingOut, Spent };

struct Spray {
    float speed;
    RwV3d forceVelocity;
    float alpha;
    RwV3d direction;
    SprayPhase phase;
};

// Goes from the parent's record to the pool and from there to the pool's record; a missing link at
// either step gives null.
Emitter* emitterOf(const Instance* parent) {
    const auto* link = findRecord<EmitterParent>(parent);
    return link ? findRecord<Emitter>(link->emitter) : nullptr;
}

// A random start staggers the pool: a particle that starts at 60 peaks after about ten frames, one
// that starts at 10 after about sixty. The float copy is the one that fade adds to, so fractions
// of a step are not lost in the byte.
void drawStartAlpha(Particle& particle) {
    particle.rgba.alpha = toByte(kPeakAlpha * randOneNew());
    effectWork<Spray>(particle).alpha = particle.rgba.alpha;
}

float jitter(float scale) { return 2.0f * scale * (0.1f * randOneNew() - 0.05f); }

RwV3d drawDirection(const Instance* parent) {
    const RwMatrix axes = axesOf(parent);
    const RwV3d upward = axes.up * jitter(parent->scale.y);
    const RwV3d sideways = axes.right * jitter(parent->scale.x);
    // A negative z scale sprays all round.
    const RwV3d forward = parent->scale.z < 0.0f ? axes.at * jitter(parent->scale.z) : axes.at;
    // Normalised, so a wider spray changes the angle of a particle and not its speed.
    return unit(forward + (upward + sideways));
}

// While the emitter is off the particles live on as ever, where nobody sees them.
void emit(Particle& particle, const Emitter& emitter) {
    auto& spray = effectWork<Spray>(particle);
    // The start speed goes into the direction here and into spray.speed below, so the distance
    // covered per frame grows with its square: 2 carries a new particle four times as far as 1.
    spray.direction = drawDirection(emitter.parent) * emitter.startSpeed;
    // The switch is read only at emission. Particles already in flight finish their fade after the
    // emitter goes off, and those sent out of sight stay there until they are next emitted.
    particle.pos = emitter.on ? emitter.parent->pos : kOutOfSight;
    particle.pos += spray.direction * 0.004f * emitter.parent->scale.z;
    drawStartAlpha(particle);
    spray.phase = SprayPhase::FadingIn;
    spray.speed = emitter.startSpeed;
    spray.forceVelocity = {};
}

void fade(Particle& particle) {
    auto& spray = effectWork<Spray>(particle);
    const float step = 0.5f + randOneNew();
    spray.alpha += spray.phase == SprayPhase::FadingIn ? step : -step;
    if (spray.phase == SprayPhase::FadingIn && spray.alpha > kPeakAlpha) {
        // Reflects the overshoot, so that the fade turns round without a jump: 70.6 becomes 69.4.
        spray.alpha = 2.0f * kPeakAlpha - spray.alpha;
        spray.phase = SprayPhase::FadingOut;
    } else if (spray.alpha < 0.0f) {
        spray.alpha = 0.0f;
        spray.phase = SprayPhase::Spent;
    }
    particle.rgba.alpha = toByte(spray.alpha);
}

void fillPool(Instance* pool, const Instance* parent) {
    for (int i = 0; i < kParticles; ++i) {
        const int index = add_particle(pool, pool->pos, kSmallSize, 0.0f, sprites[kSpriteSpark], {255, 255, 255, 255});
        Particle* particle = particleAt(pool, index);
        if (!particle) continue;
        // Starting as Spent makes the first run of the pool's code emit the particle, with
        // whatever the setters have changed by then.
        effectWork<Spray>(*particle) = {.direction = axesOf(parent).at, .phase = SprayPhase::Spent};
        drawStartAlpha(*particle);
    }
}

}  // namespace

void instSetup_bpSystem(int slot) {
    Instance* parent = &inst[slot];
    Instance* pool =
        instanceAt(init_particle_inst(parent->pos, bpSysEmiterCode, fastsprites_radius_drawcode, kParticles));
    // Recorded even when no pool could be created; emitterOf then finds nothing and the setters do
    // nothing.
    record<EmitterParent>(parent).emitter = pool;
    parent->code = bpSysParentCode;
    if (!pool) return;

    auto& emitter = record<Emitter>(pool);
    emitter.parent = parent;
    // A random start keeps emitters that are set up together from switching in step.
    emitter.timer = emitter.onTime * randOneNew();
    pool->layer = parent->layer;
    pool->flags |= parent->flags & kFlagHud;
    fillPool(pool, parent);
    pool->radius = 0.5f * std::sqrt(0.0243f);
}

void bpSysParentCode(Instance* self) {
    Emitter* emitter = emitterOf(self);
    if (!emitter) return;
    emitter->timer += secondsPassed;
    // With the default offTime of 0, an emitter that goes off comes on again at the next call in
    // which time has passed.
    if (emitter->timer > (emitter->on ? emitter->onTime : emitter->offTime)) {
        emitter->on = !emitter->on;
        emitter->timer = 0.0f;
    }
    objB_calc(self);
}

void bpSysEmiterCode(Instance* self) {
    const auto& emitter = record<Emitter>(self);
    // The pool deletes itself once its parent is gone; the rest of the function reads the parent's
    // position, scale and axes.
    if (!emitter.parent) return del_inst(self);

    const RwV3d push = emitter.force * secondsPassed;
    RwTexture* texture = spriteAt(emitter.sprite);
    for (Particle& particle : liveParticles(self)) {
        auto& spray = effectWork<Spray>(particle);
        particle.state |= kParticleChanged;
        if (texture) particle.texture = texture;
        spray.speed += emitter.growth;
        spray.forceVelocity += push;
        // The force is scaled by elapsed seconds, but speed and growth count per call.
        particle.pos += spray.direction * (emitter.parent->scale.z * spray.speed) + spray.forceVelocity;
        spray.phase == SprayPhase::Spent ? emit(particle, emitter) : fade(particle);
        // Size follows brightness: by default alpha 0 gives 0.04, 35 gives 0.06 and 70 gives 0.08.
        particle.size = emitter.smallestSize + particle.rgba.alpha / kPeakAlpha * emitter.sizeRange;
    }
}

void bpSys_setTexId(Instance* parent, int sprite) {
    if (Emitter* emitter = emitterOf(parent)) emitter->sprite = sprite;
}

void bpSys_PropsSetupTimes(Instance* parent, bool startOn, float onSeconds, float offSeconds) {
    Emitter* emitter = emitterOf(parent);
    if (!emitter) return;
    emitter->on = startOn;
    emitter->onTime = onSeconds;
    emitter->offTime = offSeconds;
    emitter->timer = (startOn ? onSeconds : offSeconds) * randOneNew();
}

void bpSys_PropsSetupForce(Instance* parent, const RwV3d& force) {
    if (Emitter* emitter = emitterOf(parent)) emitter->force = force;
}

void bpSys_PropsSetupSize(Instance* parent, float smallFactor, float largeFactor) {
    Emitter* emitter = emitterOf(parent);
    if (!emitter) return;
    emitter->smallestSize = kSmallSize * smallFactor;
    // A range above the smallest size, not a size itself: factors 1 and 2 give 0.04 and 0.12, so
    // the brightest particle measures 0.16.
    emitter->sizeRange = kLargeSize * largeFactor - emitter->smallestSize;
}

void bpSys_PropsSetupSpeed(Instance* parent, float startSpeed, float growth) {
    Emitter* emitter = emitterOf(parent);
    if (!emitter) return;
    emitter->startSpeed = startSpeed;
    emitter->growth = growth;
}

void bpSys_PropsSetup(Instance* parent, bool startOn, float onSeconds, float offSeconds, float smallFactor,
                      float largeFactor, float startSpeed) {
    bpSys_PropsSetupTimes(parent, startOn, onSeconds, offSeconds);
    bpSys_PropsSetupSize(parent, smallFactor, largeFactor);
    // Set directly, because bpSys_PropsSetupSpeed would overwrite the growth as well.
    if (Emitter* emitter = emitterOf(parent)) emitter->startSpeed = startSpeed;
}

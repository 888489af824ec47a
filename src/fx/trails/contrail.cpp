/*
 * Leaves sprites behind a followed object that spin, spread and fade. A creator packs its settings
 * into a Contrail record; each frame the code adds a sprite while there is an object to follow,
 * then drift moves the sprites and, once the object is gone, counts down to the pool's end. The
 * plain kind takes the pool along with the object's centre, while the rising kind emits from a
 * point on the model and leaves the pool where it was made.
 */
#include "fx/trails/contrail.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "platform/engine/frame.h"

namespace {

constexpr float kAlwaysInView = 100.0f;  // a radius: the sprites stray far from the pool

struct Contrail {
    InstanceRef followed;
    RwTexture* texture = nullptr;
    RwRGBA colour;
    int linger = 0;
    float jitter = 0.0f;
    float size = 0.0f;
    float growth = 0.0f;
    float spriteLife = 0.0f;
    float lift = 0.0f;
    RwV3d offset = {};
};

struct Wisp {
    RwV3d velocity;
    float spin;
    float lifeLeft;
    float initialLife;
};

RwV3d centreOf(const Instance* object) {
    return object->kind == InstanceKind::Code || !object->frame ? object->pos : object->frame->matrix.pos;
}

// The reference must be set, and both callers check that first. With a frame the offset turns with
// the model; without one it is added unrotated.
RwV3d ventOf(const Contrail& trail) {
    const Instance* object = trail.followed;
    return object->frame ? transformPoint(trail.offset, object->frame->matrix) : object->pos + trail.offset;
}

int makeContrail(const RwV3d& start, InstanceCode code, InstanceCode draw, RwBlendFunction blend, int capacity,
                 const Contrail& trail) {
    Instance* self = instanceAt(init_particle_inst(start, code, draw, capacity));
    if (!self) return kNoSlot;
    self->radius = kAlwaysInView;
    self->destBlend = blend;
    record<Contrail>(self) = trail;
    return self->index;
}

void emit(Instance* self, const Contrail& trail, const RwV3d& point) {
    Particle* sprite = addSprite(self, point, trail.size * (1.0f + randOneNew()), trail.texture, trail.colour);
    if (!sprite) return;
    const RwV3d velocity = randVectorPM() * trail.jitter;
    sprite->angle = 359.0f * randOneNew();
    effectWork<Wisp>(*sprite) = {velocity, 10.0f * randOnePMNew(), trail.spriteLife, trail.spriteLife};
}

void drift(Instance* self, Contrail& trail) {
    // The short circuit keeps linger untouched while something is followed. A linger of 30 gives
    // 30 more frames of drifting, and the pool goes on the 31st with whatever sprites are left.
    if (!trail.followed && --trail.linger < 0) return del_inst(self);
    for (Particle& sprite : liveParticles(self)) {
        auto& wisp = effectWork<Wisp>(sprite);
        sprite.size *= trail.growth;
        sprite.angle += wisp.spin;
        wisp.spin *= 0.99f;
        sprite.state |= kParticleChanged;
        sprite.pos += randVectorPM() * 0.0005f + wisp.velocity;
        wisp.velocity.y += trail.lift;
        // This replaces the alpha of the creator's colour. With a spriteLife of 20 it starts at
        // 255, is about 242 in the next frame, and reaches 0 in the 21st, when the sprite is
        // deleted.
        sprite.rgba.alpha = toByte(divideOrZero(255.0f * wisp.lifeLeft, wisp.initialLife));
        if (--wisp.lifeLeft < 0.0f) delete_particle(self, sprite);
    }
}

}  // namespace

int createContrail(Instance* owner, RwTexture* texture, RwBlendFunction blend, RwRGBA colour, int capacity, int linger,
                   float jitter, float size, float growth, float spriteLife) {
    // The values fill the fields of Contrail by position, so reordering those fields would mix up
    // the numbers. Lift and offset keep their zero defaults.
    return makeContrail(owner->pos, contrailCode, particles_ST_drawcode, blend, capacity,
                        {owner, texture, colour, linger, jitter, size, growth, spriteLife});
}

int createRisingContrail(Instance* owner, const RwV3d& offset, RwTexture* texture, RwBlendFunction blend, RwRGBA colour,
                         int capacity, int linger, float jitter, float size, float growth, float lift,
                         float spriteLife) {
    // ventOf reads the owner, so a dead one has to be turned away first.
    if (!isAlive(owner)) return kNoSlot;
    const Contrail trail{owner, texture, colour, linger, jitter, size, growth, spriteLife, lift, offset};
    return makeContrail(ventOf(trail), risingContrailCode, particles_ST_drawcode, blend, capacity, trail);
}

int createFastRisingContrail(Instance* owner, const RwV3d& offset, RwTexture* texture, RwBlendFunction blend,
                             RwRGBA colour, int capacity, int linger, float jitter, float size, float growth,
                             float lift, float spriteLife) {
    const int slot = createRisingContrail(owner, offset, texture, blend, colour, capacity, linger, jitter, size, growth,
                                          lift, spriteLife);
    if (Instance* self = instanceAt(slot)) self->drawCode = fastsprites_drawcode;
    return slot;
}

void contrailCode(Instance* self) {
    auto& trail = record<Contrail>(self);
    if (trail.followed) {
        self->pos = centreOf(trail.followed);
        emit(self, trail, self->pos);
    }
    drift(self, trail);
}

void risingContrailCode(Instance* self) {
    auto& trail = record<Contrail>(self);
    if (trail.followed) emit(self, trail, ventOf(trail));
    drift(self, trail);
}

void stopContrail(Instance* self) {
    // With nothing to follow, emission stops and linger starts to run down, while the sprites
    // already out go on fading.
    if (auto* trail = findRecord<Contrail>(self)) trail->followed = {};
}

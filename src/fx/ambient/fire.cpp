/*
 * Drives each sprite of a flame through a small cycle kept in its effect work. A sprite kindles
 * until it is fully bright, then burns, rising as it fades, and is reborn at a random place in the
 * box. A burning sprite may instead become an ember, which is smaller, drifts outward and falls
 * before it is reborn. A fire more than 4 units from the camera is neither drawn nor moved.
 */
#include "fx/ambient/fire.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "world/camera/game_camera.h"

namespace {

constexpr float kRangeSquared = 16.0f;
constexpr float kFlicker = 0.001f;
constexpr float kEmberOdds = 0.996f;
constexpr float kEmberDrift = 0.003f;

struct Fire {
    RwV3d extent;
};

enum class TongueState { Kindling, Ember, Burning };

struct Tongue {
    TongueState state;
    float fallSpeed;  // these three are an ember's
    float savedSize;
    RwV3d drift;
};

RwV3d birthplace(Instance* self) { return self->pos + scaled(randVectorPM(), record<Fire>(self).extent); }

// The alpha is left alone: both callers come here when the sprite has faded out, and kindling
// brightens it from there.
void rekindle(Instance* self, Particle& sprite) {
    sprite.pos = birthplace(self);
    effectWork<Tongue>(sprite).state = TongueState::Kindling;
}

void flicker(Particle& sprite, float rise) {
    sprite.pos.y += rise + kFlicker * randOneNew();
    sprite.pos.x += kFlicker * randOnePMNew();
    sprite.pos.z += kFlicker * randOnePMNew();
}

// The more a sprite has faded, the faster it rises.
float spent(const Particle& sprite) { return static_cast<float>(255 - sprite.rgba.alpha); }

// The drift grows with the distance from the middle, as a share of the extent: a sprite 0.1 out in
// a box of 0.2 moves 0.0015 a frame. An axis with no extent gets no drift.
void throwEmber(Instance* self, Particle& sprite) {
    const RwV3d& extent = record<Fire>(self).extent;
    const RwV3d away = (sprite.pos - self->pos) * kEmberDrift;
    const RwV3d drift{divideOrZero(away.x, extent.x), 0.0f, divideOrZero(away.z, extent.z)};
    // The size is saved before it shrinks, so that glow can give it back at rebirth.
    effectWork<Tongue>(sprite) = {TongueState::Ember, 0.0f, sprite.size, drift};
    sprite.size *= 0.3f;
}

void kindle(Particle& sprite) {
    flicker(sprite, 0.0f);
    if (brightensFully(sprite, 32)) effectWork<Tongue>(sprite).state = TongueState::Burning;
}

void burn(Instance* self, Particle& sprite) {
    flicker(sprite, 0.00001f * spent(sprite));
    if (fadesOut(sprite, toInt(8.0f * randOneNew() + 1.0f))) {
        // Fading out is tested first, so a sprite that is just being reborn can't turn into an
        // ember.
        rekindle(self, sprite);
    } else if (randOneNew() > kEmberOdds) {
        throwEmber(self, sprite);
    }
}

void glow(Instance* self, Particle& sprite) {
    auto& ember = effectWork<Tongue>(sprite);
    // Lift and fall compete: at 100 below full alpha the lift is 0.005, which the fall speed
    // matches after five frames.
    sprite.pos += ember.drift + kAxisY * (0.00005f * spent(sprite) - ember.fallSpeed);
    ember.fallSpeed += 0.001f;
    if (fadesOut(sprite, toInt(16.0f * randOneNew() + 2.0f))) {
        rekindle(self, sprite);
        sprite.size = ember.savedSize;
    }
}

}  // namespace

void instSetup_fire(int slot, int count, float size, float extentX, float extentY, float extentZ) {
    Instance* self = instanceAt(instSetup_particle_inst(slot, fireCode, fastsprites_drawcode, count));
    if (!self) return;
    // The extent must be stored before the loop, since birthplace reads it.
    const RwV3d& extent = record<Fire>(self).extent = {extentX, extentY, extentZ};
    self->radius = 0.5f * RwV3dLength(extent);
    for (int i = 0; i < count; ++i) {
        Particle* sprite = addSprite(self, birthplace(self), size, sprites[kSpriteFlame], withAlpha(kOpaqueWhite, 32));
        effectWork<Tongue>(*sprite).state = TongueState::Kindling;
    }
}

int create_fire_inst(const RwV3d& position, int count, float size, float extentX, float extentY, float extentZ) {
    const int slot = init_inst(position, kUntyped, InstanceKind::Particles, nullptr);
    instSetup_fire(slot, count, size, extentX, extentY, extentZ);
    // The setup reports nothing, so success is judged by whether the instance is still alive.
    return isAlive(instanceAt(slot)) ? slot : kNoSlot;
}

void fireCode(Instance* self) {
    if (!self->visible) return;
    const bool inRange = distanceSquared(self->pos, cameraPosition()) <= kRangeSquared;
    self->drawCode = inRange ? fastsprites_drawcode : nullptr;
    if (!inRange) return;

    for (Particle& sprite : liveParticles(self)) {
        sprite.state |= kParticleChanged;
        // This is the stage in the effect work, not the flag word of the same name on the sprite
        // itself.
        switch (effectWork<Tongue>(sprite).state) {
        case TongueState::Kindling: kindle(sprite); break;
        case TongueState::Burning: burn(self, sprite); break;
        case TongueState::Ember: glow(self, sprite); break;
        }
    }
}

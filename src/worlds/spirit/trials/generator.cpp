/*
 * Runs a floating energy ball with two particle funnels that is shot until it falls, explodes and
 * collapses. initGenerator leaves the ball and its funnels without running code, and wakeGenerator
 * puts the stored code back. generatorCode then goes through the stages by flags: hurt sets
 * falling, fall sets explodeRequest, explode sets exploded, and collapse sets destroyed when its
 * timer runs out. The steps are called in that order, so the end of the fall, the explosion and
 * the first step of the collapse share one call.
 */
#include "worlds/spirit/trials/generator.h"

#include <cmath>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/electric_chain.h"
#include "fx/ambient/fan_particles.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/shots/spirit_blast.h"
#include "hero/damage.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/energy_shell.h"
#include "worlds/spirit/trials/obstacle.h"

namespace {

constexpr float kFallAcceleration = 0.00025f;
constexpr float kFallDepth = 0.7f;
constexpr float kBobRate = 0.0523599f;  // once in 120 frames
constexpr int kCollapseFrames = 180;

// The funnel's code is kept in savedCode before it is cleared; its drawCode is not kept, so
// wakeGenerator names that one itself. A funnel that could not be made is null, which
// wakeGenerator skips.
Instance* makeDormantFunnel(Instance* self, SpriteId sprite, int count, float size, float radius) {
    constexpr RwRGBA kWhite{255, 255, 255, 255};
    const int slot = initGeneratorFunnelParts(self, sprites[sprite], count, 120, kWhite, 1.2f, size, radius);
    Instance* funnel = instanceAt(slot);
    if (!funnel) return nullptr;
    funnel->savedCode = funnel->code;
    funnel->code = funnel->drawCode = nullptr;
    return funnel;
}

void hurt(Instance* self, Generator& generator, int damage) {
    generator.hitPoints -= damage;
    self->alpha = kShellFlashAlpha;
    self->hitLink = nullptr;
    // Below zero, not at zero: 3 hit points take four plain shots.
    if (generator.hitPoints < 0) generator.falling = true;
}

void takeBlast(Instance* self, Generator& generator, const SpiritBlast& blast) {
    // A charged blast lets go of its victim as it bursts, and must not count a second time.
    if (blast.burstState == BurstState::Flash) {
        self->hitLink = nullptr;
    } else if ((blast.shotType & ~kShotHomingBit) == kShotCharged) {
        // With the homing bit masked off, a homing charged shot lands here too.
        hurt(self, generator, kDamageChargedShot);
    } else {
        const int pitch = naturalPitch(kBankSounds, kSoundHeroHit) - 500;
        init_SoundPitch(kBankSounds, self->pos, kSoundHeroHit, 42, pitch, 1.5f, 0.5f);
        hurt(self, generator, 1);
    }
}

void takeHits(Instance* self, Generator& generator) {
    if (Instance* blast = hitSpiritBlastSphere(self, shellRadius(self)))
        takeBlast(self, generator, record<SpiritBlast>(blast));
    if (hitGhostWaveSphere(self, shellRadius(self))) hurt(self, generator, kDamageGhostWave);
}

// Green and blue follow health: 1 leaves the tint white, 0.2 gives 51, and below zero they are
// held at 0.
void redden(Instance* self, float health) {
    self->tint.red = 255;
    self->tint.green = self->tint.blue = health >= 0.0f ? toByte(255.0f * health) : 0;
}

void spark(const Instance* self) {
    const RwV3d v = unit(randVectorPM());
    init_electric_chain(self->pos + v * shellRadius(self), self->pos + RwV3d{0.35f * v.x, v.y, 0.35f * v.z}, true,
                        false, false);
    const int pitch = naturalPitch(kBankSounds, kSoundShock) + toInt(800.0f * randOnePMNew());
    init_SoundPitch(kBankSounds, self->pos, kSoundShock, 42, pitch, 3.0f, 1.0f);
}

void bob(Instance* self) {
    // The phase makes a full turn in 120 frames, and the signed square lets the steps up cancel
    // the steps down. The result is a step added to pos.y, at most about 0.0035, not a height.
    const float s = std::sin(kBobRate * static_cast<float>(framecnt));
    self->pos.y += 0.005f * rsgn(s) * std::sin(s) * std::sin(s);
}

// Speed grows by 0.00025 a call, so a fall from baseHeight passes the depth of 0.7 on the 75th
// call.
void fall(Instance* self, Generator& generator) {
    generator.fallSpeed += kFallAcceleration;
    self->pos.y -= generator.fallSpeed;
    if (!(self->pos.y < generator.baseHeight - kFallDepth)) return;
    generator.explodeRequest = true;
    generator.falling = false;
}

void explode(const Instance* self, Generator& generator) {
    generator.explodeRequest = false;
    createExplosionCloud(self->pos, 92, 0.12f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundGeneratorExplosion, kPositional, 115, 3.0f, 3.0f);
    generator.exploded = true;
    generator.collapseTimer = kCollapseFrames;
}

// The ball is gone, and the funnels flatten and fly apart.
void collapse(Instance* self, Generator& generator) {
    self->renderMode = RenderMode::World;
    auto& shape = record<FunnelShape>(self);
    // After 60 calls the height is about 0.55 of what it was and the width about 176 times.
    shape.funnelHeight *= 0.99f;
    shape.funnelWidth *= 1.09f;
    // Starting from 180, the timer drops below zero on the 181st call.
    if (--generator.collapseTimer >= 0) return;
    generator.destroyed = true;
    self->renderMode = RenderMode::Additive;
    colour_object(self, 255, 255, 255);  // for the other generators, which share the model
}

}  // namespace

void initGenerator(int slot) {
    Instance* self = &inst[slot];
    auto& generator = record<Generator>(self);
    generator.baseHeight = self->pos.y;
    showAsShell(self);
    self->code = nullptr;
    self->savedCode = generatorCode;
    self->destroyCode = del_generator;
    generator.funnels[0] = makeDormantFunnel(self, kSpriteSpectreShot, 50, 0.03f, 0.45f);
    generator.funnels[1] = makeDormantFunnel(self, kSpriteSmallPuff, 100, 0.05f, 0.18f);
    addShellLight(self);
}

void wakeGenerator(Instance* self) {
    const Generator* generator = findRecord<Generator>(self);
    if (!generator) return;
    self->code = self->savedCode;
    for (Instance* funnel : generator->funnels) {
        if (!funnel) continue;
        funnel->code = funnel->savedCode;
        funnel->drawCode = fastsprites_drawcode;
    }
}

void generatorCode(Instance* self) {
    auto& generator = record<Generator>(self);
    if (generator.exploded) {
        stopChannel(self->sound3d);
    } else {
        keepSounding(self, kSoundGeneratorHum, 3.0f, 2.0f, self->pos);
    }
    // A wreck takes no more hits: each would drop and explode it again, and put off the end of the test.
    if (!generator.exploded) takeHits(self, generator);

    const float health = static_cast<float>(generator.hitPoints) / static_cast<float>(generator.maxHitPoints);
    redden(self, health);
    const bool damaged = !generator.exploded && generator.hitPoints < generator.maxHitPoints;
    // Looks every fifth frame and sparks more often as health falls: at 0.75 about once in 20
    // frames.
    if (damaged && framecnt % 5 == 0 && randOneNew() > health) spark(self);

    holdHeroOutside(self);
    // From 250 this steps through 234 down to 74 and then 58, twelve calls in all, and rests
    // there, since the test comes before the subtraction.
    if (self->alpha > kShellRestingAlpha) self->alpha -= kShellFadeStep;

    if (generator.falling) {
        fall(self, generator);
    } else {
        bob(self);
    }
    if (generator.explodeRequest) explode(self, generator);
    if (generator.exploded) collapse(self, generator);
    position_object(self);
    turnShellToCamera(self);
}

// The funnels are instances of their own and the light was added separately, so both have to be
// released along with the generator.
void del_generator(Instance* self) {
    for (InstanceRef& funnel : record<Generator>(self).funnels) dropInstance(funnel);
    removeShellLight(self);
}

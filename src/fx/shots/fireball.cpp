// The flight that all fireballs share.
#include "fx/shots/fireball.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/scene.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "fx/shots/wandering_pitch.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "world/collision/intersections.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr float kHomingShare = 0.05f;
constexpr float kShotDownMargin = 0.05f;
constexpr int kBurnOutFrames = 30;
constexpr int kShedMask = 0xF;  // a sprite sheds a copy in one frame of sixteen

struct FlameSprite {
    RwV3d velocity;  // once the ball is dying
    bool shed;       // left behind, and no longer part of the cloud
};

// The hum of all the balls of the final battle.
WanderingPitch battlePitch{300.0f};

void playAt(const Instance* self, int sound, int frames, float volume, float fadeOff) {
    init_SoundFXCount(kBankSounds, self->pos, sound, kPositional, frames, volume, fadeOff);
}

// True once: the sound is then no longer armed.
bool disarm(bool& armed) {
    const bool was = armed;
    armed = false;
    return was;
}

// A kNoChannel result makes updateFlightSound ask again in the next frame, so a ball that starts
// far off gets its sound when it comes within range.
int startFlightSound(const Fireball& ball, float heroDistance) {
    const auto within = [heroDistance](float range, int sound, float volume, float fadeOff) {
        return heroDistance < range ? create3dSound(sounds[sound], volume, fadeOff) : kNoChannel;
    };
    switch (ball.fireballKind) {
    case FireballKind::Lava: return within(1.0f, kSoundFireballLoop, 2.0f, 7.0f);
    case FireballKind::Green: return within(1.5f, kSoundGreenBallLoop, 0.7f, 0.7f);
    case FireballKind::Light: return within(1.5f, kSoundBlueBallLoop, 0.35f, ball.speed == 0.02f ? 0.5f : 0.8f);
    case FireballKind::Freeze:
        if (level != kFairgroundLevel && level != kJackLevel) return kNoChannel;
        return within(1.0f, kSoundFireballLoop, 1.0f, 1.0f);
    default: return kNoChannel;
    }
}

void updateFlightSound(Instance* self, const Fireball& ball, float heroDistance) {
    const bool battle = level == kFinalBattleLevel;
    if (ball.dying || self->camDist > (battle ? 30.0f : 1.0f)) {
        stopChannel(self->sound3d);
    } else if (self->sound3d == kNoChannel) {
        self->sound3d = startFlightSound(ball, heroDistance);
    } else if (battle) {
        // The sounding balls share this pitch and step it in turn, so it takes more steps a frame
        // the more of them there are.
        updateSoundPitch(self->sound3d, self->pos, sounds[kSoundBlueBallLoop].pitch + battlePitch.step());
    } else {
        update3dSound(self->sound3d, self->pos);
    }
}

void playPassSound(const Instance* self, Fireball& ball, float heroDistance) {
    bool due = false;
    switch (ball.fireballKind) {
    case FireballKind::Wizard:
        // The distance is tested first, because disarm uses the sound up even if nothing is then
        // played.
        if (heroDistance < 0.8f && disarm(ball.passSoundWizard)) {
            const int pitch = naturalPitch(kBankSounds, kSoundArrowFlyBy) - 300;
            init_SoundPitch(kBankSounds, self->pos, kSoundArrowFlyBy, 46, pitch, 3.0f, 1.0f);
        }
        break;
    case FireballKind::Gargoyle: due = disarm(ball.passSoundGargoyle); break;
    case FireballKind::Lava: due = disarm(ball.passSoundLava); break;
    case FireballKind::Dragon: due = disarm(ball.passSoundDragon); break;
    default: break;
    }
    if (due) playAt(self, kSoundArrowFlyBy, 46, 3.0f, 1.0f);
}

void move(Instance* self, Fireball& ball) {
    if (ball.target && (self->flags & kFireballFlagHoming)) {
        steerToward(ball.velocity, unit(ball.target->pos - self->pos), kHomingShare);
    }
    ball.velocity.y += ball.gravity;
    self->pos += ball.velocity;
    // disarm comes last in the chain, so a ball that lands while the camera is 4 or more away
    // keeps its sound for a later frame.
    if (ball.fireballKind == FireballKind::Lava && self->pos.y <= ball.landingY && self->camDist < 4.0f &&
        disarm(ball.floorSoundArmed)) {
        playAt(self, kSoundLavaDive, 112, 3.0f, 4.0f);
    }
}

bool hitsTarget(Instance* self, Fireball& ball) {
    if (!ball.target || objRange(self, ball.target) >= kHeroCollisionRadius + self->radius) return false;
    ball.target->hitLink = self;
    if (disarm(ball.hitSoundArmed)) {
        if (ball.fireballKind == FireballKind::Lava) playAt(self, kSoundFireballHit, 83, 3.0f, 1.0f);
        if (ball.fireballKind == FireballKind::Green) playAt(self, kSoundGreenBallHit, 97, 3.0f, 1.0f);
    }
    return true;
}

bool isShotDown(Instance* self) {
    return (self->flags & kFireballFlagHoming) &&
           pointHitObjCode(self->pos, self, spiritBlastCode, kShotDownMargin + self->radius);
}

bool meetsSurface(const Instance* self, const Fireball& ball) {
    // Half as wide again as the cloud: a spread of 0.015 touches at 0.0225.
    const RwSphere sphere{self->pos, 1.5f * ball.spread};
    bool hit = false;
    if (ball.fireballKind == FireballKind::Wizard || ball.fireballKind == FireballKind::Freeze) {
        testAllIntersections(Scene.world, sphere, line_checkCB(hit));
    } else {
        testWorldIntersections(Scene.world, sphere, line_checkCB(hit));
    }
    return hit;
}

// There is no way back: fireballCode does not call endFlightIfDue for a dying ball, so it cannot
// hit its target again, though move still carries it.
void startDying(Instance* self, Fireball& ball) {
    self->flags &= ~kFlagHomingTarget;
    setAtomicFlags(self, 0);
    ball.dying = true;
}

// After a hit the age counts back down, so a ball fades for as long as it has flown.
void endFlightIfDue(Instance* self, Fireball& ball) {
    // Called ahead of the condition, since || would skip it for a ball shot down in the same
    // frame, and the target would then go without its hit.
    const bool touched = hitsTarget(self, ball);
    if (isShotDown(self) || touched || meetsSurface(self, ball)) {
        stopChannel(self->sound3d);
        startDying(self, ball);
        for (Particle& sprite : liveParticles(self)) {
            effectWork<FlameSprite>(sprite).velocity = ball.velocity * 0.25f + randVectorPM() * 0.005f;
        }
    }
    // Runs after a hit too. A ball hit in frame 40 keeps an age of 40, and dieAway counts that
    // down; one with a lifetime of 120 gets here in frame 121 and is given 30 instead.
    if (++ball.age > ball.lifetime) {
        startDying(self, ball);
        for (Particle& sprite : liveParticles(self)) effectWork<FlameSprite>(sprite).velocity = ball.velocity;
        ball.age = kBurnOutFrames;
    }
}

void burnCloudSprite(Instance* self, const Fireball& ball, Particle& sprite) {
    sprite.pos += RwV3d{0.001f * randOnePMNew(), 0.002f * randOneNew(), 0.001f * randOnePMNew()} + ball.velocity;
    // A burnt-out sprite is put back round the ball rather than deleted, so the cloud keeps its
    // number while it burns.
    if (fadesOut(sprite, toInt(16.0f * randOneNew() + 16.0f))) {
        sprite.pos = self->pos + randDirection() * ball.spread;
        sprite.rgba = withFlameAlpha(sprite.rgba);
    }
    // Sheds when the low four bits are clear: a draw of 32 does, 33 does not. If addSprite gives
    // nothing, the sprite just burns on.
    if ((randInt() & kShedMask) != 0) return;
    if (Particle* copy = addSprite(self, sprite.pos, sprite.size, sprite.texture, sprite.rgba)) {
        effectWork<FlameSprite>(*copy).shed = true;
    }
}

void burn(Instance* self, const Fireball& ball) {
    for (Particle& sprite : liveParticles(self)) {
        sprite.state |= kParticleChanged;
        if (!effectWork<FlameSprite>(sprite).shed) {
            burnCloudSprite(self, ball, sprite);
        } else if (fadesOut(sprite, 5)) {
            delete_particle(self, sprite);
        }
    }
}

void dieAway(Instance* self, Fireball& ball) {
    if (ball.fireballKind == FireballKind::Wizard && level == kTowerLevel && disarm(ball.dyingSoundArmed)) {
        playAt(self, kSoundFireballDie, 42, 2.0f, 1.0f);
    }
    for (Particle& sprite : liveParticles(self)) {
        const auto& flame = effectWork<FlameSprite>(sprite);
        // Shed copies got a velocity too when the flight ended, but are left where they hang.
        if (!flame.shed) sprite.pos += flame.velocity;
        sprite.state |= kParticleChanged;
        // The result is not used: faded sprites stay in the pool until the age runs out and the
        // whole ball goes.
        fadesOut(sprite, 8);
    }
    if (--ball.age < 0) del_inst(self);
}

}  // namespace

RwRGBA withFlameAlpha(RwRGBA colour) { return withAlpha(colour, toInt(128.0f * randOneNew() + 127.0f)); }

// The record's spread must be set beforehand; at its default of 0 the sprites would all sit on one
// point.
void addFireballSprites(Instance* self, int count, RwTexture* texture, RwRGBA colour, float size) {
    const float spread = record<Fireball>(self).spread;
    for (int i = 0; i < count; ++i) {
        if (Particle* sprite = addSprite(self, self->pos + randDirection() * spread, size, texture, colour)) {
            effectWork<FlameSprite>(*sprite).shed = false;
        }
    }
}

void fireballCode(Instance* self) {
    // Nothing is to hit the hero while a fairground game holds him.
    if (level == kFairgroundLevel && (g_lvl06_flags & (kLvl06RidingCannon | kLvl06InGallery))) return del_inst(self);

    auto& ball = record<Fireball>(self);
    // Measured before move, so the sounds go by the last frame's position. INFINITY keeps new ones
    // from starting when there is no hero.
    const float heroDistance = dorrelInst ? objRange(self, dorrelInst) : INFINITY;
    updateFlightSound(self, ball, heroDistance);
    if (heroDistance < 0.9f) playPassSound(self, ball, heroDistance);
    move(self, ball);

    if (!ball.dying) endFlightIfDue(self, ball);
    // A second test and not an else, so that a ball whose flight has just ended starts to fade in
    // this frame.
    if (ball.dying) {
        dieAway(self, ball);
    } else {
        burn(self, ball);
    }
    if (self->atomic) self->frame->matrix.pos = self->pos;
}

void flySteeredFireball(Instance* self) {
    auto& ball = record<Fireball>(self);
    if (ball.target) {
        // The pull toward the target is weighed by the frame time and added to a velocity as long
        // as `speed`, so a slower ball turns more sharply.
        ball.velocity = unit(ball.velocity + unit(ball.target->pos - self->pos) * secondsPassed) * ball.speed;
        // Takes effect in the next frame. At 1/60 s the factor is about 0.67: a speed of 0.06
        // falls to 0.04, then 0.027, down to minSpeed.
        ball.speed = std::fmax(ball.speed * 40.0f * secondsPassed, ball.minSpeed);
    }
    // Ahead of fireballCode, which may delete the ball in this frame. A ball that starts dying
    // there loses its halo one frame later.
    if (ball.dying) dropInstance(ball.halo);
    fireballCode(self);
    if (ball.halo) ball.halo->particles[0].pos = self->pos + ball.velocity;
}

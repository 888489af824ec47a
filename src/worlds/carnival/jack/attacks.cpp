/*
 * Picks and runs the jack's attacks, with one call of runAttacks a frame. A start method sets the
 * clip and the shared cooldown, and a second method carries the attack on: the laser, hammer and
 * throw for as long as their clip is current, the spin for as long as spinTime lasts. They aim by
 * changing the twist, turn and pitch in the jack's record. Blows reach the hero through
 * strikeHero, which leaves the jack in the hero's hitLink.
 */
#include "worlds/carnival/jack/attacks.h"

#include <cmath>

#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/shatter.h"
#include "fx/effect_steps.h"
#include "fx/shots/energy_ball.h"
#include "fx/shots/laser_beam.h"
#include "fx/shots/light_beam.h"
#include "fx/shots/plane_gun.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/collision/spheres.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/jack/state.h"

namespace {

constexpr int kCooldown = 300;
constexpr int kSpinCooldown = 700;
constexpr int kLaserFrames = 240;
constexpr int kLaserAxis = -2;  // against the bone's up
constexpr float kHandReach = 0.468f;
constexpr float kHammerRadius = 0.35f;
constexpr float kStrikeCloud = 0.06f;

// An attack starts when a random byte is its number.
enum Attack : int { kAttackLaser = 3, kAttackSpin = 5, kAttackHammer = 7, kAttackThrow = 11 };

bool chooses(const Instance* self, const Jack& jack, Attack attack) {
    // Each attack has a chance of 1 in 256 per frame while he idles with no cooldown left. Every
    // start sets the cooldown, so a second attack can't begin in the same frame.
    return jack.attackCooldown == 0 && self->clip == kJackIdle && (randInt() & 0xFF) == attack;
}

// -1 to 1: the twist that brings him round to the hero has this sign.
float bearingOfHero(const Instance* self) {
    // Positive when the hero is on the side away from the right vector. Both vectors are flattened
    // and made unit length, so distance doesn't count, and the result is 0 with the hero straight
    // ahead or straight behind.
    return dot(unit(horizontal(self->frame->matrix.right)), unit(horizontal(self->pos - dorrelInst->pos)));
}

float groundRangeToHero(const RwV3d& point) { return RwV3dLength(horizontal(dorrelInst->pos - point)); }

void startLoop(int& channel, int id, float volume, float fadeOff) {
    if (channel == kNoChannel) channel = create3dSound(sounds[id], volume, fadeOff);
}

// The lasers.

void startLasers(Instance* self, Jack& jack) {
    constexpr RwRGBA kRed{255, 0, 0, 255};
    playAnimBlend(self, kJackLaser);
    for (RwFrame* eye : {jack.laserFrameA, jack.laserFrameB}) fireLaserBeam(self, eye, kLaserFrames, kRed, kLaserAxis);
    startLoop(jack.laserSound, kSoundJackLaser, 3.0f, 10.0f);
    jack.attackCooldown = kCooldown;
}

void aimLasers(Instance* self, Jack& jack) {
    update3dSound(jack.laserSound, self->pos);
    jack.springTwist += 0.8f * bearingOfHero(self);
    const RwMatrix head = boneMatrix(self, jack.headFrame);
    const RwV3d toHero = unit(dorrelInst->pos - head.pos);
    // The step is in proportion to how far the hero's direction leans along the head's up axis,
    // and is 0 when he is level with the head.
    jack.headPitch += 4.0f * dot(head.up, toHero - head.right * dot(toHero, head.right));
    if (!animFinished(self)) return;
    stopChannel(jack.laserSound);
    playAnimBlend(self, kJackIdle);
}

// The spin.

void startSpin(Instance* self, Jack& jack) {
    startLoop(jack.spinSound, kSoundMachineGun, 1.0f, 5.0f);
    playAnimBlend(self, kJackSpin);
    jack.spinSpeed = 0.0f;
    jack.spinAccel = 0.1f;
    // The spin lasts 300 to 555 frames. The cooldown of 700 starts now too, which leaves at least
    // 145 frames before another attack.
    jack.spinTime = 300 + (randInt() & 0xFF);
    jack.attackCooldown = kSpinCooldown;
}

// The spring winds up one way and then the other.
void windSpring(const Instance* self, Jack& jack) {
    jack.springTwist += jack.spinSpeed;
    jack.spinSpeed += jack.spinAccel;
    const float before = jack.spinAccel;
    // The acceleration is pushed against the twist by 0.005 a frame, so the starting 0.1 changes
    // sign after about 20 frames and drives the spin the other way. The sound marks each change.
    jack.spinAccel -= 0.005f * rsgn(jack.springTwist);
    if ((before < 0.0f) != (jack.spinAccel < 0.0f)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundJackSpin, kPositional, 51, 1.0f, 5.0f);
    }
    jack.spinSpeed *= 0.9f;
    jack.springTwist *= 0.99f;
    jack.springStretch = -0.001f * std::abs(jack.springTwist);
}

void spin(Instance* self, Jack& jack) {
    const RwMatrix hand = boneMatrix(self, jack.handFrame);
    update3dSound(jack.spinSound, hand.pos);
    if (vecRange(dorrelInst->pos, hand.pos) < kHandReach) strikeHero(self, kStrikeCloud);
    windSpring(self, jack);
    if ((randInt() & 3) != 0) {
        const RwV3d scatter = RwV3dCreateRandPointInSph(0.25f);
        firePlaneGun(hand.pos + scatter, unit(RwV3dLerp(scatter, hand.up, 0.1f)), 0.2f, 0.02f);
    }
    if (--jack.spinTime > 0) return;
    stopChannel(jack.spinSound);
    // The cannons may have fired in this very frame.
    if (self->clip != kJackDie) playAnimBlend(self, kJackIdle);
}

// The hammer.

void startHammer(Instance* self, Jack& jack) {
    playAnimBlend(self, kJackHammer);
    jack.attackCooldown = kCooldown;
    // Ranges of 1.7, 4.4 and 7.1 give 0, 0.0055 and 0.011, the stretch that swingHammer adds per
    // frame. It is fixed here, so later moves of the hero change the turn of the swing but not its
    // reach.
    jack.hammerReach = 0.011f * clampTo((groundRangeToHero(self->pos) - 1.7f) / 5.4f, 0.0f, 1.0f);
}

void landHammer(Instance* self, RwV3d head) {
    if (groundRangeToHero(head) < kHammerRadius) strikeHero(self, kStrikeCloud);
    head.y = get_hi(head);
    createCannonSmoke(rotationMatrix(kAxisX, -90.0f) * translationMatrix(head), 0.1f, 0.2f);
    init_SoundFXCount(kBankSounds, head, kSoundHammer, kPositional, 145, 3.0f, 10.0f);
    fireLightBeam(head, kHammerRadius);
    explodeAtomics(head, 10, ROCK1, 5, 0.35f, 0.35f, 0.15f, 10.0f, 0.002f);
    // Ends the clip early. swingHammer tests for this right after the landing and goes back to
    // idle, so one swing lands once.
    self->flags |= kFlagAnimFinished;
}

void swingHammer(Instance* self, Jack& jack) {
    jack.baseTurn += 8.0f * bearingOfHero(self);
    if (std::abs(jack.springWave) > 15.0f) jack.springStretch += jack.hammerReach;
    jack.springWave -= 0.64f;
    const RwV3d head = bonePoint(self, jack.handFrame);
    if (vecRange(dorrelInst->pos, head) < kHandReach) strikeHero(self, kStrikeCloud);
    if (sphere_check(head, kHammerRadius)) landHammer(self, head);
    if (animFinished(self)) playAnimBlend(self, kJackIdle);
}

// The energy ball.

void startThrow(Instance* self, Jack& jack) {
    playAnimBlend(self, kJackThrow);
    jack.attackCooldown = kCooldown;
    // The ball is fired as the clip starts; aimThrow just turns him.
    fireEnergyBall(self, jack.throwFrame, dorrelInst, 150, 78, 240, 0.3f);
}

void aimThrow(Instance* self, Jack& jack) {
    jack.springTwist += 0.6f * bearingOfHero(self);
    if (animFinished(self)) playAnimBlend(self, kJackIdle);
}

}  // namespace

void runAttacks(Instance* self, Jack& jack) {
    if (jack.attackCooldown > 0) --jack.attackCooldown;

    // The start comes before the test of the clip, so an attack gets its first step in the frame
    // it is chosen.
    if (chooses(self, jack, kAttackLaser)) startLasers(self, jack);
    if (self->clip == kJackLaser) {
        aimLasers(self, jack);
    } else {
        jack.headPitch *= kJackDamping;
    }

    if (chooses(self, jack, kAttackSpin)) startSpin(self, jack);
    if (jack.spinTime > 0) spin(self, jack);

    if (chooses(self, jack, kAttackHammer)) startHammer(self, jack);
    if (self->clip == kJackHammer) swingHammer(self, jack);

    if (chooses(self, jack, kAttackThrow)) startThrow(self, jack);
    if (self->clip == kJackThrow) aimThrow(self, jack);
}

void silenceAttacks(Jack& jack) {
    stopChannel(jack.laserSound);
    stopChannel(jack.spinSound);
}

void strikeHero(Instance* self, float cloudSize) {
    // A hero with a hit still pending gets no second cloud, but the newer hit replaces the older
    // one.
    if (!dorrelInst->hitLink) createExplosionCloud(dorrelInst->pos, 16, cloudSize);
    dorrelInst->hitLink = self;
}

/*
 * Gathers a cloud of sparks at a bone, then sends it after a target. fireEnergyBall fills the
 * record and scatters the sparks; energyBallCode holds the ball at the bone while chargeFrames
 * lasts, and after that calls fly. In both phases twinkle places the sparks round the instance and
 * testHits looks for a spirit blast or the target, last of all because it may delete the ball.
 */
#include "fx/shots/energy_ball.h"

#include <algorithm>

#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/spirit_blast.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kSpeed = 0.04f;
constexpr float kHoming = 0.1f;
constexpr int kTwinkleStep = 16;

struct EnergyBall {
    RwV3d direction;
    float charge = 0.0f;  // 0..1: how brightly it shows
    float chargeRate = 0.005f;
    float hitRadius = 0.0f;
    InstanceRef shooter;
    InstanceRef target;
    RwFrame* frame = nullptr;  // the shooter's
    int chargeFrames = 0;
    int life = 0;
};

struct Spark {
    RwV3d offset;
    std::uint8_t baseAlpha;
};

void stayAtBone(Instance* self, EnergyBall& ball) {
    // Once the shooter is gone, the ball charges on where it was and leaves in the last direction
    // noted.
    if (!ball.shooter) return;
    const RwMatrix bone = boneMatrix(ball.shooter, ball.frame);
    self->pos = bone.pos;
    ball.direction = bone.at;
}

void addSpark(Instance* self, float radius) {
    const RwRGBA colour{toByte(randInt()), toByte(randInt()), toByte(randInt()), 255};
    const RwV3d offset = randDirection() * radius;
    Particle* spark = addSprite(self, self->pos + offset, 1.3f * radius, sprites[kSpriteSpark], colour);
    spark->rgba.alpha = toByte(randInt());
    effectWork<Spark>(*spark) = {offset, spark->rgba.alpha};
}

void fly(Instance* self, EnergyBall& ball) {
    makeSound(self, kSoundLightBall, 10.0f, 3.0f, 5.0f);
    // unit() keeps the length at 1 after the blend, and so the pace at kSpeed; without a target
    // the ball flies straight on.
    if (ball.target) ball.direction = unit(RwV3dLerp(unit(ball.target->pos - self->pos), ball.direction, kHoming));
    self->pos += ball.direction * kSpeed;
}

void twinkle(Instance* self, float charge) {
    for (Particle& particle : liveParticles(self)) {
        auto& spark = effectWork<Spark>(particle);
        particle.state |= kParticleChanged;
        spark.baseAlpha = toByte(spark.baseAlpha + kTwinkleStep);
        // The charge scales a copy, so the running baseAlpha is not dimmed again and again: 200 at
        // a charge of 0.5 shows as 100.
        particle.rgba.alpha = toByte(spark.baseAlpha * charge);
        particle.pos = self->pos + spark.offset;
    }
}

void playBurstSound(const Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundLightBallHit, kPositional, 87, 3.0f, 10.0f);
}

void testHits(Instance* self, const EnergyBall& ball) {
    // A spirit blast is looked for first; a ball that meets both does the target no harm.
    if (pointHitObjCode(self->pos, self, spiritBlastCode, ball.hitRadius)) {
        createExplosionCloud(self->pos, 8, 0.04f);
        playBurstSound(self);
        del_inst(self);
    } else if (ball.target && objRange(self, ball.target) < ball.hitRadius) {
        playBurstSound(self);
        ball.target->hitLink = self;
        createExplosionCloud(self->pos, 16, 0.08f);
        del_inst(self);
    }
}

}  // namespace

void fireEnergyBall(Instance* shooter, RwFrame* frame, Instance* target, int count, int chargeFrames, int life,
                    float radius) {
    Instance* self = instanceAt(init_particle_inst(shooter->pos, energyBallCode, fastsprites_drawcode, count));
    if (!self) return;
    self->radius = 1.0f;
    auto& ball = record<EnergyBall>(self);
    ball.hitRadius = radius;
    ball.shooter = shooter;
    ball.target = target;
    ball.frame = frame;
    ball.chargeFrames = chargeFrames;
    ball.life = life;
    // Must come before the sparks, which are laid round self->pos.
    stayAtBone(self, ball);
    for (int i = 0; i < count; ++i) addSpark(self, radius);
}

void energyBallCode(Instance* self) {
    auto& ball = record<EnergyBall>(self);
    if (ball.chargeFrames > 0) {
        --ball.chargeFrames;
        stayAtBone(self, ball);
        // About 0.005 a frame: a ball that charges for 100 frames flies at half its brightness,
        // and 200 give the full one.
        ball.charge = std::min(ball.charge + ball.chargeRate, 1.0f);
    } else {
        fly(self, ball);
        // A `life` of 2 lasts through the counts 1 and 0 and ends in the third frame of flight.
        // The return keeps testHits away from a deleted ball.
        if (--ball.life < 0) return del_inst(self);
    }
    twinkle(self, ball.charge);
    testHits(self, ball);
}

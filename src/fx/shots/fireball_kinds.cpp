// The creators of the wizard's, the gargoyle's and the spectres' fireballs.
#include "fx/ambient/halo.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"

namespace {

constexpr float kBallRadius = 0.1f;

// Makes the pool, with room for as many shed sprites as it has in its cloud.
int launch(const RwV3d& start, const Fireball& ball, int count, RwTexture* texture, float size) {
    // Drawn before the pool is made, so the draw is taken even when that fails. The whole cloud
    // starts with this one alpha.
    const RwRGBA colour = withFlameAlpha(kOpaqueWhite);
    Instance* self = instanceAt(init_particle_inst(start, fireballCode, fastsprites_drawcode, 2 * count));
    if (!self) return kNoSlot;
    self->radius = kBallRadius;
    // Before the sprites: addFireballSprites reads `spread` from the record.
    record<Fireball>(self) = ball;
    addFireballSprites(self, count, texture, colour, size);
    return self->index;
}

// What is not passed keeps its default, so a creator must arm the sounds it wants and set `speed`
// or `gravity` itself.
Fireball ballOf(FireballKind kind, const RwV3d& velocity, Instance* target, float spread, int lifetime) {
    Fireball ball;
    ball.fireballKind = kind;
    ball.velocity = velocity;
    ball.target = target;
    ball.spread = spread;
    ball.lifetime = lifetime;
    return ball;
}

RwV3d wizardsAim(const Instance* wizard, const Instance* target, const RwV3d& start) {
    const RwV3d& facing = wizard->frame->matrix.at;
    if (!target) return facing;
    RwV3d toward = target->pos - start;
    // RwV3dNormalize returns the length that `toward` had and leaves it at length 1, as the dot
    // product below needs.
    const float distance = RwV3dNormalize(toward);
    // With a facing of length 1, a product above 0.4 allows about 66 degrees between the two,
    // height included.
    const bool ahead = distance < 4.0f && std::fabs(relAng(wizard, target)) < 20.0f && dot(toward, facing) > 0.4f;
    return ahead ? toward : facing;
}

}  // namespace

int create_fireball_inst(Instance* shooter, Instance* target, int count, RwFrame* hand, float size) {
    const RwV3d start = bonePoint(shooter, hand);
    // At 0.02 a frame for 120 frames it gets some 2.4 far. The target stays in the record even if
    // the aim is straight ahead, so it can still be hit.
    Fireball ball = ballOf(FireballKind::Wizard, wizardsAim(shooter, target, start) * 0.02f, target, 0.015f, 120);
    ball.hitSoundArmed = ball.passSoundWizard = true;
    return launch(start, ball, count, sprites[kSpriteOrangeFlame], size);
}

int createFireball(const RwV3d& position, Instance* target, int count, float size, float speed) {
    // Without a target the velocity is zero, and the ball hangs where it was made until its flight
    // ends.
    const RwV3d aim = target ? unit(target->pos - position) : RwV3d{};
    // The cloud grows with the sprites: a size of 0.2 gives a spread of 0.06.
    Fireball ball = ballOf(FireballKind::Gargoyle, aim * speed, target, 0.03f * size / 0.1f, 180);
    ball.passSoundGargoyle = true;
    return launch(position, ball, count, sprites[kSpriteOrangeFlame], size);
}

void setupFreezeball(Instance* shooter, Instance* target, int count, RwTexture* texture, RwFrame* frame, float size) {
    const RwV3d start = bonePoint(shooter, frame);
    const RwV3d aim = target ? unit(target->pos - start) : shooter->frame->matrix.at;
    Fireball ball = ballOf(FireballKind::Freeze, aim * 0.04f, target, 0.015f, 180);
    ball.hitSoundArmed = true;
    launch(start, ball, count, texture, size);
}

void shootGreenFireball(const RwV3d& position, const RwV3d& direction, Instance* target, float speed) {
    Fireball ball = ballOf(FireballKind::Green, unit(direction) * speed, target, 0.045f, 500);
    ball.speed = speed;
    ball.minSpeed = 0.013f;
    ball.hitSoundArmed = true;
    Instance* self = instanceAt(launch(position, ball, 10, sprites[kSpriteGreenFireball], 0.15f));
    if (!self) return;
    // Replaces the fireballCode that launch gave it by one that steers and then calls fireballCode
    // itself.
    self->code = greenFireballCode;
    self->drawCode = particles_ST_drawcode;

    Instance* halo = instanceAt(create_halo_inst(1));
    add_halo(halo, position, kHaloWorldSized, withAlpha(kOpaqueWhite, 100), 0.17f);
    self->link = record<Fireball>(self).halo = halo;
}

void greenFireballCode(Instance* self) { flySteeredFireball(self); }

/*
 * Launches a homing fireball from a dragon's mouth. It takes the place and heading from the mouth
 * bone's matrix, fills in the Fireball record and leaves the flight to fireballCode.
 */
#include "enemies/dragon/fire_ball.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/model_pool.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"

void createFireBall(Instance* dragon, RwFrame* mouth) {
    const RwMatrix from = boneMatrix(dragon, mouth);
    Instance* self = instanceAt(init_inst(from.pos, BALL, InstanceKind::Model, fireballCode));
    if (!self || !givePoolToModel(self, fastsprites_drawcode, 100)) return;
    self->scale = uniform(1.5f);
    setAtomicFlags(self, kAtomicRender);
    self->radius = 0.15f;
    // kFlagHomingTarget marks the ball itself as something homing shots can follow, like the
    // dragon's head.
    self->flags |= kFireballFlagHoming | kFlagHomingTarget;

    auto& ball = record<Fireball>(self);
    ball.fireballKind = FireballKind::Dragon;
    // unit drops whatever scale the matrix carries, so the starting speed is 0.02 whatever the
    // dragon's size.
    ball.velocity = unit(from.at) * 0.02f;
    ball.spread = 0.04f;
    ball.target = dorrelInst;
    ball.lifetime = 480;
    ball.passSoundDragon = ball.hitSoundArmed = true;
    addFireballSprites(self, 50, sprites[kSpriteOrangeFlame], withFlameAlpha(kOpaqueWhite), 0.15f);
    posRotObjectScale(self);
}

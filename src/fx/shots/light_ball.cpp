/*
 * Launches a ball of sprites with a halo around it, fills in a Fireball record and leaves the
 * flight to the shared steered-fireball code.
 */
#include "fx/shots/light_ball.h"

#include "fx/ambient/halo.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"

namespace {

constexpr RwRGBA kColour{100, 100, 200, 64};
constexpr int kSprites = 4;

}  // namespace

void shootLightBall(const RwV3d& position, const RwV3d& direction, Instance* target, float speed) {
    Instance* halo = instanceAt(create_halo_inst(1));
    add_halo(halo, position, kHaloWorldSized, kColour, 0.17f);

    const RwRGBA colour = withFlameAlpha(kColour);
    Instance* self = instanceAt(init_particle_inst(position, lightBallCode, particles_ST_drawcode, 2 * kSprites));
    // The halo was made first and would stay behind without a ball to carry it.
    if (!self) return del_inst(halo);
    self->radius = 0.1f;

    auto& ball = record<Fireball>(self);
    ball.fireballKind = FireballKind::Light;
    ball.velocity = unit(direction) * speed;
    ball.spread = 0.005f;
    // With both set to the same value, the ball starts at its lowest speed.
    ball.speed = ball.minSpeed = speed;
    ball.target = target;
    ball.lifetime = 500;
    self->link = ball.halo = halo;
    addFireballSprites(self, kSprites, sprites[kSpriteLightBall], colour, 0.2f);
}

void lightBallCode(Instance* self) { flySteeredFireball(self); }

/*
 * Flies a raygun's blast and shows the flash at its muzzle. A blast moves in a straight line until
 * it meets the hero or the world, or its 300 steps run out. The flash is a single sprite that
 * brightens and then fades.
 */
#include "worlds/factory/refinery/raygun_blast.h"

#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/trails/point_trail.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/collision/lines.h"

namespace {

constexpr float kBlastRadius = 0.1f;

struct RaygunBlast {
    std::uint8_t blastAlive = 255;  // also its trail's brightness
    int blastLife = 300;
    RwV3d blastVelocity;
};

struct RaygunFlash {
    int flashStep = 16;
};

void burst(const Instance* self) { createExplosionCloud(self->pos, 8, 0.045f); }

}  // namespace

void fireRaygunBlast(const RwV3d& position, const RwV3d& direction, RwRGBA colour) {
    Instance* self = instanceAt(init_inst(position, kUntyped, InstanceKind::Code, raygunBlastCode));
    if (!self) return;
    auto& blast = record<RaygunBlast>(self);
    blast.blastVelocity = unit(direction) * kRaygunBlastSpeed;
    // The trail is given the addresses of the position and of blastAlive, so it follows the blast
    // and dims with it.
    createPointTrail(self, &self->pos, 15, &blast.blastAlive, false, sprites[kSpriteTrail], colour, 0.05f);
}

void raygunBlastCode(Instance* self) {
    auto& blast = record<RaygunBlast>(self);
    // Set to 0 in an earlier step. The blast outlasts it until here, so the trail can still read
    // the 0.
    if (blast.blastAlive == 0) return del_inst(self);

    self->pos += blast.blastVelocity;
    if (--blast.blastLife <= 0) blast.blastAlive = 0;
    // A copy goes into the test, so the blast's own position is left alone and the burst appears
    // there.
    RwV3d probe = self->pos;
    if (bounce_sphere(probe, blast.blastVelocity, kBlastRadius, 0.7f)) {
        burst(self);
        blast.blastAlive = 0;
    }
    // The blast passes through a hero who is scaring. Otherwise he gets it as his hitLink, and it
    // is deleted at once.
    if (dorrelInst && !(dorrelInst->flags & kHeroFlagScaring) && objRange(self, dorrelInst) < kBlastRadius) {
        dorrelInst->hitLink = self;
        burst(self);
        del_inst(self);
    }
}

void createRaygunFlash(const RwV3d& position, RwRGBA colour) {
    Instance* self = instanceAt(init_particle_inst(position, raygunFlashCode, fastsprites_drawcode, 1));
    if (!self) return;
    self->layer = kLayerFront;
    self->radius = 10.0f;
    addSprite(self, position, 0.5f, sprites[kSpriteFlare], withAlpha(colour, 0));
}

void raygunFlashCode(Instance* self) {
    // The sign tells the phase: above 0 the flare brightens, and at full brightness the step turns
    // from 16 to -16 and it fades.
    int& step = record<RaygunFlash>(self).flashStep;
    Particle& flare = self->particles[0];
    if (step > 0) {
        if (brightensFully(flare, step)) step = -step;
    } else if (fadesOut(flare, -step)) {
        del_inst(self);
    }
}

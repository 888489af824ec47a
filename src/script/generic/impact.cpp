/*
 * Raises a ring of twelve dust puffs and lets it spread, slow down and fade. createImpact sets up
 * each puff's start and motion; impactCode then runs the ring each frame and deletes the instance
 * when the dust has gone.
 */
#include "script/generic/impact.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/camera/game_camera.h"
#include "world/heights.h"

namespace {

constexpr int kPuffs = 12;
constexpr RwRGBA kDust{240, 240, 240, 50};
constexpr RwV3d kProbeLift{0.0f, 0.1f, 0.0f};

struct Puff {
    float spin;  // degrees a frame
    RwV3d outward;
    float speed;
};

// Puffs roll outward as the camera sees them: those on its left one way, those on its right the other.
float spinOf(const RwV3d& centre, const RwV3d& puff) {
    const RwV3d toCamera = unit(horizontal(cameraPosition() - centre));
    const RwV3d toPuff = unit(horizontal(puff - centre));
    // The sine of the angle between the two directions, times 3: puffs toward or away from the
    // camera hardly turn, those at the sides turn 3 degrees a frame.
    return -3.0f * (toCamera.z * toPuff.x - toCamera.x * toPuff.z);
}

}  // namespace

void createImpact(const RwV3d& pos, float speed, float radius) {
    const RwV3d centre{pos.x, get_hi(pos + kProbeLift), pos.z};
    Instance* self = instanceAt(init_particle_inst(centre, impactCode, particles_ST_drawcode, kPuffs));
    if (!self) return;
    self->destBlend = RwBlendFunction::InvSrcAlpha;

    for (int i = 0; i < kPuffs; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / kPuffs;
        const RwV3d outward{std::sin(angle), 0.0f, std::cos(angle)};
        RwV3d point = centre + outward * radius + kProbeLift;
        // Each puff takes its own ground height, so the ring follows uneven ground.
        point.y = get_hi(point) + radius;
        Particle* puff = particleAt(self, add_particle(self, point, 2.0f * radius, 0.0f, sprites[kSpriteFog], kDust));
        puff->angle = 359.0f * randOneNew();
        effectWork<Puff>(*puff) = {spinOf(centre, point), outward, speed * 0.5f};
    }
    self->radius = radius;
}

void impactCode(Instance* self) {
    bool anyLeft = false;
    for (Particle& particle : liveParticles(self)) {
        auto& puff = effectWork<Puff>(particle);
        particle.angle += puff.spin;
        // From alpha 50 the puffs last 50 calls, and the next call deletes the instance.
        if (particle.rgba.alpha > 0) {
            anyLeft = true;
            particle.state |= kParticleChanged;
            --particle.rgba.alpha;
        }
        particle.pos += puff.outward * puff.speed;
        // The steps shrink geometrically, so a puff travels about ten times its first step, or
        // five times the speed given to createImpact.
        puff.speed *= 0.9f;
    }
    if (!anyLeft) del_inst(self);
}

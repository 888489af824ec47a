/*
 * Raises a ring of twelve two-point strings from the ground and takes each through the same phases
 * of light. The state sits in the foot's effect work, while the alphas of foot and top tell how
 * far a fade has come. The instance goes in the first frame in which no pillar is still active.
 */
#include "fx/shots/light_beam.h"

#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "world/collision/lines.h"
#include "world/heights.h"

namespace {

constexpr int kPillars = 12;
constexpr float kTallest = 100.0f;
constexpr int kRiseStep = 8;
constexpr int kFadeStep = 16;

// Kept in the foot.
struct Pillar {
    int delay;
    bool fadingIn;
};

void addPillar(Instance* self, RwV3d ground, float size) {
    ground.y = get_hi(ground) + 0.1f;
    Particle* foot =
        particleAt(self, add_string_particle(self, ground, size, sprites[kSpriteTrail], {232, 164, 32, 0}));
    // The string's two points are added together, so the top is the last live particle.
    Particle& top = liveParticles(self).back();
    // A ceiling cuts the pillar short of its full 100 units.
    line_hit(top.pos, ground, ground + kAxisY * kTallest);
    top.rgba = {255, 0, 0, 0};
    effectWork<Pillar>(*foot) = {.delay = 1, .fadingIn = true};
}

// False once the pillar has gone out.
bool shine(Particle& foot, Particle& top) {
    auto& pillar = effectWork<Pillar>(foot);
    // The phases run in this order: wait, brighten the top, fade the top, fade the foot. With a
    // delay of 1 the first call lights the foot at once.
    if (pillar.delay > 0) {
        if (--pillar.delay == 0) {
            foot.rgba.alpha = 255;
            top.rgba.alpha = 0;
        }
    } else if (pillar.fadingIn) {
        pillar.fadingIn = !brightensFully(top, kRiseStep);
    } else if (top.rgba.alpha > 0) {
        fadesOut(top, kFadeStep);
    } else if (foot.rgba.alpha > 0) {
        fadesOut(foot, kFadeStep);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void fireLightBeam(const RwV3d& centre, float radius) {
    Instance* self =
        instanceAt(init_string_particle_inst(centre, lightBeamCode, string_particles_drawcode, 2 * kPillars, 2));
    if (!self) return;
    self->radius = 100.0f;
    for (int i = 0; i < kPillars; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / kPillars;
        addPillar(self, centre + RwV3d{std::sin(angle), 0.0f, std::cos(angle)} * radius, radius);
    }
}

void lightBeamCode(Instance* self) {
    bool changed = false;
    // `|=` does not short-circuit, so every pillar advances; with `||` the first active one would
    // hold up the rest.
    for (const std::span<Particle> pillar : liveGroups(self)) changed |= shine(pillar.front(), pillar.back());
    if (!changed) del_inst(self);
}

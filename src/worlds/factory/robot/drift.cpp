/*
 * Adds and moves soft puffs of dust and smoke, which share one motion and differ in the amounts of
 * their PuffKind. The caller owns the pool; each puff keeps its Drift in the particle's work
 * space, filled in as it is added and read back every frame. A pool stepped here must therefore
 * hold no other sort of particle.
 */
#include "worlds/factory/robot/drift.h"

#include "fx/effect_steps.h"

namespace {

struct Drift {
    RwV3d driftDir;
    float driftSpeed;
    float driftSpin;
    // Kept as a float because the fade goes by fractions, which the sprite's byte of alpha would
    // lose.
    float fadeAlpha;
    float fadeStep;
};

struct PuffKind {
    int alpha;
    float speed, speedSpread;
    float spin, spinSpread;
    float leastFade;
};

constexpr PuffKind kDust{48, 0.02f, 0.0025f, 0.05f, 0.01f, 2.0f};
constexpr PuffKind kSmoke{96, 0.05f, 0.025f, 0.02f, 0.005f, 3.0f};
constexpr float kDrag = 0.95f;

Particle* addPuff(Instance* pool, const RwV3d& point, const PuffKind& kind) {
    return addSprite(pool, point, 0.05f, sprites[kSpriteSoftGlow], withAlpha(kOpaqueWhite, kind.alpha));
}

void setDrifting(Particle& puff, const RwV3d& direction, const PuffKind& kind) {
    auto& drift = effectWork<Drift>(puff);
    drift.driftDir = unit(randDirection() * 0.1f + direction);
    drift.driftSpeed = kind.speed + kind.speedSpread * randOnePMNew();
    drift.driftSpin = kind.spin + kind.spinSpread * randOnePMNew();
    drift.fadeAlpha = static_cast<float>(kind.alpha);
    // Faster puffs fade sooner. Smoke at its middle speed loses 4 * 0.05 + 3 = 3.2 a frame, so its
    // 96 last about 30 frames.
    drift.fadeStep = 4.0f * drift.driftSpeed + kind.leastFade;
}

}  // namespace

void addTreadDust(Instance* pool, const RwV3d& point, const RwV3d& direction) {
    if (Particle* puff = addPuff(pool, point, kDust)) setDrifting(*puff, direction, kDust);
}

void addMissileSmoke(Instance* pool, const RwV3d& point, const RwV3d& direction) {
    Particle* puff = addPuff(pool, point, kSmoke);
    if (!puff) return;
    puff->pos += randDirection() * 0.01f;
    setDrifting(*puff, direction, kSmoke);
}

void treadDustCode(Instance* pool) {
    for (Particle& puff : liveParticles(pool)) {
        auto& drift = effectWork<Drift>(puff);
        puff.pos += drift.driftDir * drift.driftSpeed;
        drift.driftSpeed *= kDrag;
        puff.angle += drift.driftSpin;
        drift.driftSpin *= kDrag;
        // Written before the fade is taken off, so the first frame shows the full alpha.
        puff.rgba.alpha = toByte(drift.fadeAlpha);
        drift.fadeAlpha -= drift.fadeStep;
        if (drift.fadeAlpha <= 0.0f) delete_particle(pool, puff);
    }
}

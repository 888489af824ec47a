/*
 * Lays glow sprites along the hero's bones and makes short-lived copies of them. init_aura and
 * createGlowBurst fill their pools through addGlows in the order of `list`, and aura_code relies
 * on it: particle i is placed by list[i] and dimmed with the limb whose run holds i. Positions
 * come from dorrelInst and dorrelFrames, whichever pool is passed in. The clone functions start
 * from a burst and then give the pool a code of their own.
 */
#include "hero/aura.h"

#include <cmath>
#include <iterator>

#include "fx/draw/sprites.h"
#include "fx/particle_motions.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "hero/tints.h"
#include "script/generic/bone_space.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"

namespace {

// One sprite, a share `t` of the way from one bone to another.
struct Glow {
    HeroFrame boneA;
    HeroFrame boneB;
    // Not limited to 1. The 1.5 between elbow and hand puts a sprite beyond the hand by half the
    // length of the forearm.
    float t;
    float size;
    std::uint8_t alpha;
};

// The order matters, since bparts names these rows by index. A row added or removed shifts the
// runs after it.
constexpr Glow list[] = {
    {kHeroFrameTailTip, kHeroFrameTail3, 0.3f, 0.045f, 25},
    {kHeroFrameTailTip, kHeroFrameTail3, 0.7f, 0.055f, 35},
    {kHeroFrameTail3, kHeroFrameTail2, 0.5f, 0.07f, 45},
    {kHeroFrameTail2, kHeroFrameTail1, 0.5f, 0.085f, 45},
    {kHeroFrameTail1, kHeroFrameHips, 0.5f, 0.085f, 45},

    {kHeroFrameHips, kHeroFrameBelly, 0.5f, 0.085f, 45},
    {kHeroFrameBelly, kHeroFrameChest, 0.5f, 0.08f, 40},
    {kHeroFrameChest, kHeroFrameNeck, 0.5f, 0.075f, 40},
    {kHeroFrameNeck, kHeroFrameHead, 0.5f, 0.05f, 45},
    {kHeroFrameNeck, kHeroFrameHead, 0.45f, 0.082f, 80},
    {kHeroFrameHead, kHeroFrameHead, 0.0f, 0.085f, 99},

    {kHeroFrameRightShoulder, kHeroFrameNeck, 0.25f, 0.045f, 40},
    {kHeroFrameRightShoulder, kHeroFrameRightElbow, 0.45f, 0.045f, 45},
    {kHeroFrameRightElbow, kHeroFrameRightElbow, 0.0f, 0.045f, 25},
    {kHeroFrameRightElbow, kHeroFrameRightHand, 0.5f, 0.042f, 18},
    {kHeroFrameRightHand, kHeroFrameRightHand, 0.0f, 0.041f, 15},
    {kHeroFrameRightElbow, kHeroFrameRightHand, 1.5f, 0.04f, 15},

    {kHeroFrameLeftShoulder, kHeroFrameNeck, 0.25f, 0.045f, 40},
    {kHeroFrameLeftShoulder, kHeroFrameLeftElbow, 0.45f, 0.045f, 45},
    {kHeroFrameLeftElbow, kHeroFrameLeftElbow, 0.0f, 0.042f, 25},
    {kHeroFrameLeftElbow, kHeroFrameLeftHand, 0.5f, 0.042f, 18},
    {kHeroFrameLeftHand, kHeroFrameLeftHand, 0.0f, 0.041f, 15},
    {kHeroFrameLeftElbow, kHeroFrameLeftHand, 1.5f, 0.04f, 15},
};
constexpr int glows = std::size(list);
// Must not fall below `glows`, or aura_code would leave the pool alone.
constexpr int kAuraCapacity = 30;
constexpr int kAlphaBoost = 30;

// A run of the list that lies along one limb.
struct Limb {
    int first;
    int last;
    HeroFrame from;
    HeroFrame to;
    bool fadesEndOn;  // or its sprites would pile up into one bright spot
};

// Together the runs cover rows 0 to 22 once each. A row outside them would get neither a place nor
// a tint.
constexpr Limb bparts[] = {
    {11, 16, kHeroFrameRightShoulder, kHeroFrameRightHand, true},
    {0, 4, kHeroFrameHips, kHeroFrameTailTip, true},
    {5, 10, kHeroFrameHips, kHeroFrameHead, false},
    {17, 22, kHeroFrameLeftShoulder, kHeroFrameLeftHand, true},
};

using BonePoints = std::array<RwV3d, kHeroFrameSlots>;

// Fills just the slots named in kHeroBones, so the rows of `list` have to keep to those.
BonePoints findBonePoints() {
    BonePoints points;
    for (const HeroBone& bone : kHeroBones) {
        const RwV3d local = bone.slot == kHeroFrameHead ? kAxisZ * 0.005f : RwV3d{};
        points[bone.slot] = bonePoint(dorrelInst, dorrelFrames[bone.slot], local);
    }
    return points;
}

// When several conditions run at once, being held outranks blue, and blue outranks green.
RwRGBA conditionTint() {
    if (dorrelStats.heldTimer > 0) return kFrozenTint;
    if (dorrelStats.blueTimer > 0) return kBlueTint;
    return dorrelStats.greenTimer > 0 ? poisonTint(dorrelStats.greenTimer) : kPlainTint;
}

float limbBrightness(const Limb& limb, const BonePoints& points) {
    float brightness = 1.0f;
    if (limb.fadesEndOn) {
        // The size of the cosine between limb and view: 0 when seen from the side, 1 when seen end
        // on, from either end.
        const float endOn = std::abs(dot(unit(points[limb.to] - points[limb.from]), unit(camlook[camActiveCamera])));
        // Starts without a jump, as 0.6 gives 2.5 x 0.4 = 1. At 0.8 the limb has half its
        // brightness, and at 1 none.
        if (endOn > 0.6f) brightness = 2.5f * (1.0f - endOn);
    }
    return clampTo(brightness * aura_bri, 0.0f, 1.0f);
}

constexpr RwRGBA withAlpha(RwRGBA colour, std::uint8_t alpha) { return {colour.red, colour.green, colour.blue, alpha}; }

void addGlows(Instance* pool, RwRGBA colour) {
    for (const Glow& glow : list) {
        add_particle(pool, pool->pos, glow.size, 0.0f, sprites[kSpriteSpark], withAlpha(colour, glow.alpha));
    }
}

// A fading copy lives for as long as its flags are set.
constexpr std::uint32_t kCopyAlive = 1;

}  // namespace

int init_aura(Instance* hero) {
    aura_bri = 1.0f;
    const int slot = init_particle_inst(hero->pos, nullptr, nullptr, kAuraCapacity);
    if (Instance* pool = instanceAt(slot)) {
        addGlows(pool, kPlainTint);
        pool->tint = kPlainTint;
    }
    return slot;
}

void aura_code(Instance* pool) {
    // The loops below index particles up to 22 with no further check.
    if (numDorrelFrames <= 0 || !dorrelInst || pool->numParticles < glows) return;
    pool->pos = dorrelInst->pos;
    const BonePoints points = findBonePoints();
    const RwRGBA tint = conditionTint();

    for (const Limb& limb : bparts) {
        const float brightness = limbBrightness(limb, points);
        for (int i = limb.first; i <= limb.last; ++i) {
            const Glow& glow = list[i];
            Particle& particle = pool->particles[i];
            particle.pos = points[glow.boneA] + (points[glow.boneB] - points[glow.boneA]) * glow.t;
            particle.state |= kParticleChanged;
            // The boost is added before the scaling: alpha 45 at brightness 0.5 gives 0.5 x 75 =
            // 37.5.
            particle.rgba = withAlpha(tint, toByte(brightness * static_cast<float>(glow.alpha + kAlphaBoost)));
        }
    }
}

Instance* createGlowBurst(const RwV3d& pos, RwRGBA colour) {
    // Shared with the aura itself, which goes back to full brightness along with the burst.
    aura_bri = 1.0f;
    Instance* pool =
        instanceAt(init_particle_inst(pos + kAxisY * 0.05f, randPartMoveCode, fastsprites_drawcode, glows));
    if (!pool) return nullptr;

    addGlows(pool, colour);
    for (Particle& particle : liveParticles(pool)) {
        auto& drift = effectWork<DriftingParticle>(particle);
        drift.motion = uniform(0.0025f);
        // Taken before aura_code below replaces the particle's alpha.
        drift.fade = particle.rgba.alpha;
    }
    // Puts the sprites on the bones, but also overwrites the pool's position and the particles'
    // colour. A caller that wants its own sets them afterwards, as initGlowCloneFade does.
    aura_code(pool);
    return pool;
}

void initGlowCloneFade(Instance* hero, int copies, RwRGBA colour) {
    for (int copy = 0; copy < copies; ++copy) {
        // With 5 copies the lag runs from 0 to 2 times the velocity, and the last copy gets a
        // fifth of cometBri.
        const RwV3d lag = hero->vel * (2.5f * static_cast<float>(copy) / static_cast<float>(copies));
        const RwV3d centre = hero->pos + hero->vel * 3.0f - lag;
        Instance* pool = createGlowBurst(centre, colour);
        if (!pool) continue;

        pool->pos = centre;
        pool->code = fadePartCode;
        pool->flags = kCopyAlive;
        for (Particle& particle : liveParticles(pool)) {
            particle.pos -= lag;
            particle.rgba = withAlpha(colour, toByte(cometBri * (copies - copy) / copies));
        }
    }
}

void initGlowCloneCodeDisperse(Instance* obj, RwRGBA colour) {
    Instance* pool = createGlowBurst(obj->pos, colour);
    if (!pool) return;
    pool->code = dispersePartCode;
    pool->tint = colour;
    setupRandPartDirec(pool, obj->alpha, 0.0001f);
}

// The first run finds kCopyAlive and clears it; the next finds 0 and deletes the pool.
void fadePartCode(Instance* pool) {
    if (pool->flags == 0) del_inst(pool);
    pool->flags = 0;
}

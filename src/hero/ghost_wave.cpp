/*
 * Runs the beam as two particle instances: a wave of loose sparks, whose own record holds the
 * state, and a ribbon that the wave owns and lays out afresh each frame. createGhostWave builds
 * both, and from then on ghostWaveCode does one frame of everything: sound, fading, turning, hits,
 * sparks, ribbon, ammunition and the end. The direction gWaveAt is shared by all waves, so it has
 * to be turned and the wave put at the hand before the sparks and the ribbon are placed. A wave
 * ends when its owner is gone or when its brightness has run down.
 */
#include "hero/ghost_wave.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/rumble.h"
#include "frame/sound.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "hero/body.h"
#include "hero/stats.h"
#include "hero/weapons.h"
#include "script/generic/bone_space.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/collision/lines.h"

namespace {

constexpr int kMaxSparks = 200;
constexpr int kSparksPerFrame = 2;
constexpr int kRibbonNodes = 60;
constexpr float kRibbonWidth = 0.035f;
constexpr float kNeverCulled = 100.0f;

constexpr int kHitCooldown = 60;
constexpr int kFramesPerShot = 60;
constexpr int kFadeStep = 3;
constexpr int kFadedOut = 5;

struct GhostWave {
    InstanceRef waveOwner;
    RwFrame* waveHand = nullptr;
    InstanceRef waveTrail;
    int waveTicks = 0;
    int waveBright = 255;
    int waveSound = kNoChannel;
};

struct Spark {
    RwV3d velocity;
    float pull;  // towards the axis
    float forwardSpeed;
    int life;
};

// Projects the point onto the line through origin along gWaveAt. The dot product is a distance
// only while gWaveAt has unit length.
RwV3d nearestOnAxis(const RwV3d& origin, const RwV3d& point) { return origin + gWaveAt * dot(point - origin, gWaveAt); }

RwV3d offsetToAxis(const RwV3d& origin, const RwV3d& point) {
    const RwV3d fromOrigin = point - origin;
    return gWaveAt * dot(fromOrigin, gWaveAt) - fromOrigin;
}

Instance* createRibbon(const RwV3d& pos) {
    Instance* ribbon =
        instanceAt(init_string_particle_inst(pos, nullptr, string_particles_drawcode, kRibbonNodes, kRibbonNodes));
    if (!ribbon) return nullptr;
    ribbon->radius = kNeverCulled;
    add_string_particle(ribbon, pos, kRibbonWidth, sprites[kSpriteSpark], {255, 255, 255, 127});
    return ribbon;
}

// The first call opens the channel and later calls move it with the wave. While waveSound is still
// kNoChannel, each call tries to open it again.
void hum(const Instance* wave, GhostWave& state) {
    if (state.waveSound == kNoChannel) {
        state.waveSound = create3dSound(sounds[kSoundGhostWave], 1.0f, 1.0f);
    } else {
        update3dSound(state.waveSound, wave->pos);
    }
    if (framecnt % 8 == 0) makeRumble(gActivePads[0], 0x20, 0, -8, 0, 4);
}

// Expects another piece of code to set hitLink. The puff appears once, on the axis beside the
// victim, and then the link is kept for 60 frames, so one contact does not puff every frame.
// Clearing the link at zero lets the next hit count.
void showHit(Instance* wave) {
    if (wave->hitTimer > 0) {
        if (--wave->hitTimer == 0) wave->hitLink = nullptr;
    } else if (wave->hitLink) {
        wave->hitTimer = kHitCooldown;
        createExplosionCloud2(nearestOnAxis(wave->pos, wave->hitLink->pos), 8, sprites[kSpritePuff], 0.04f);
    }
}

void addSpark(Instance* wave) {
    const RwV3d pos = wave->pos + unit(randVectorPM()) * 0.015f;
    Particle* particle =
        particleAt(wave, add_particle(wave, pos, 0.04f, 0.0f, sprites[kSpriteSpark], {255, 255, 255, 0}));
    if (!particle) return;
    // Two sparks a frame, each gone on its 46th move, make at most 92 at a time, well within
    // kMaxSparks. Raising the life or the rate has to respect that limit.
    effectWork<Spark>(*particle) = {.velocity = {},
                                    .pull = 0.03f * randOnePMNew() + 0.06f,
                                    .forwardSpeed = 0.03f * randOneNew() + 0.07f,
                                    .life = 45};
}

void moveSpark(Instance* wave, Particle& particle, int brightness) {
    Spark& spark = effectWork<Spark>(particle);
    const RwV3d toAxis = offsetToAxis(wave->pos, particle.pos);
    // 0.0009 is 0.03 squared: inside that distance from the axis a spark drifts freely, and
    // outside it is pulled back in proportion to its distance.
    if (lengthSquared(toAxis) > 0.0009f) spark.velocity += toAxis * spark.pull;
    const RwV3d jitter = unit(randVectorPM());
    spark.velocity += jitter * (0.003f * randOneNew());
    spark.velocity *= 0.96f;
    particle.pos += gWaveAt * spark.forwardSpeed;
    particle.pos += spark.velocity;

    // Sparks start invisible and gain 16 a frame until they reach the wave's brightness. One that
    // is already brighter than a fading wave is not dimmed again.
    if (particle.rgba.alpha < brightness) {
        particle.rgba.alpha = toByte(clampTo(particle.rgba.alpha + 16, 0, 255));
        particle.state |= kParticleChanged;
    }
    if (--spark.life < 0) delete_particle(wave, particle);
}

// It widens to three times its size at the hand.
void layRibbon(Instance* ribbon, const RwV3d& origin, int brightness) {
    ribbon->pos = origin;
    RwV3d point = origin;
    int index = 0;
    for (Particle& node : liveParticles(ribbon)) {
        // Dividing by one less than the node count makes this run from exactly 0 at the hand to 1
        // at the tip, where the width is 0.105. The 59 steps of 0.03 give a length of 1.77.
        const float along = static_cast<float>(index++) / (kRibbonNodes - 1);
        point += offsetToAxis(origin, point) * along;
        node.pos = point;
        node.size = kRibbonWidth * (2.0f * along + 1.0f);
        node.rgba.alpha = toByte(brightness);
        point += gWaveAt * 0.03f;
    }
}

void spendAmmo(GhostWave& state) {
    // The counter has to exceed 60, so a shot is spent on every 61st call. Each wave counts for
    // itself but draws on the same doubleAmmo.
    if (++state.waveTicks <= kFramesPerShot) return;
    state.waveTicks = 0;
    if (dorrelStats.doubleAmmo > 0) --dorrelStats.doubleAmmo;
}

void scorchWorld(const RwV3d& from) {
    RwV3d hit;
    if (line_hit(hit, from, from + gWaveAt * kGhostWaveReach)) {
        createExplosionCloud2(hit, 8, sprites[kSpritePuff], 0.035f);
    }
}

void endWave(Instance* wave, GhostWave& state) {
    dropInstance(state.waveTrail);
    ghostWaveCodeObj = nullptr;
    del_inst(wave);
    destroy3dSound(state.waveSound);
}

}  // namespace

void createGhostWave(Instance* hero, RwFrame* hand) {
    Instance* wave = instanceAt(init_particle_inst(hero->pos, ghostWaveCode, fastsprites_drawcode, kMaxSparks));
    if (!wave) return;
    wave->radius = kNeverCulled;
    ghostWaveCodeObj = wave;
    gWaveAt = heroFacing();

    auto& state = record<GhostWave>(wave);
    state.waveOwner = hero;
    state.waveHand = hand;
    state.waveTrail = createRibbon(bonePoint(hero, hand));
}

void ghostWaveCode(Instance* wave) {
    auto& state = record<GhostWave>(wave);
    const Instance* hero = state.waveOwner;
    if (!hero) {
        endWave(wave, state);
        return;
    }
    hum(wave, state);
    spiritBuildDelay = 0;
    // Brightness only falls, so pressing A again halts the fade but does not undo it. From 255 it
    // takes 84 frames to reach 3, which is below kFadedOut and ends the wave.
    if (!(pad & kPadA) || dorrelStats.doubleAmmo < 1) state.waveBright = clampTo(state.waveBright - kFadeStep, 1, 255);

    // Covers a fortieth of the gap to the hero's facing, then restores unit length, which the axis
    // calculations rely on. Every running wave does this to the same vector.
    gWaveAt = unit(gWaveAt + (heroFacing() - gWaveAt) * 0.025f);
    wave->pos = bonePoint(hero, state.waveHand);
    showHit(wave);

    for (int i = 0; i < kSparksPerFrame; ++i) addSpark(wave);
    for (Particle& particle : liveParticles(wave)) moveSpark(wave, particle, state.waveBright);
    if (state.waveTrail) layRibbon(state.waveTrail, wave->pos, state.waveBright);

    spendAmmo(state);
    // A wave that is holding a victim leaves no marks on the world until showHit lets go of the
    // link.
    if (framecnt % 4 == 0 && !wave->hitLink) scorchWorld(hero->pos);
    if (state.waveBright < kFadedOut) endWave(wave, state);
}

/*
 * Plays the idle scene in which a small cloud drifts over the hero and rains on him, one step for
 * each call of idleRainyCloudCode. The cloud instance holds the puffs and the RainCloud record;
 * rainPool holds the drops and has no code of its own, so the cloud's code moves both. The stages
 * run Approaching, Dripping, Pouring, Fading, and losing the hero or his expected clip leads
 * straight to Fading. Fading ends by deleting both instances, after which the record must not be
 * touched.
 */
#include "hero/rain_cloud.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "hero/body.h"
#include "platform/engine/frame.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kPuffs = 80;
// A drop starts about 0.14 above the hero and ends 0.1 below him, so at 0.004 a frame it lasts
// about 60 frames. Pouring adds two a frame, which keeps roughly 120 alive, within this capacity.
constexpr int kMaxDrops = 160;
constexpr float kFallSpeed = 0.004f;
constexpr int kDripInterval = 8;

// The values do not follow the order of play: Dripping comes between Approaching and Pouring.
enum class CloudStage { Approaching = 0, Pouring = 1, Fading = 2, Dripping = 3 };

struct RainCloud {
    float cloudRadius = 0.05f;
    InstanceRef cloudOwner;
    int cloudClip = 0;  // it fades when he leaves this clip
    int rainClip = kHeroClipRain;
    CloudStage cloudStage = CloudStage::Approaching;
    InstanceRef rainPool;

    // What is left of each stage, in the order in which they come.
    int pourFrames = 120;
    // Counted down by pour(); pourFrames above is the length of the dripping that leads up to the
    // pouring.
    int rainFrames = 120;
    int fadeFrames = 150;
    int soundTimer = 10;  // in drips
};

struct Puff {
    float spin;
    RwV3d offset;
};

struct Drop {
    float endHeight;
};

void addPuff(Instance* cloud, float radius) {
    const RwV3d offset = scaled(RwV3dCreateRandPointInSph(radius), {1.0f, 0.4f, 1.0f});
    const RwRGBA grey{127, 127, 127, toByte(128.0f + 4.0f * randOnePMNew())};
    const int index = add_particle(cloud, cloud->pos + offset, 0.07f, 0.0f, sprites[kSpriteFog], grey);
    if (Particle* puff = particleAt(cloud, index)) effectWork<Puff>(*puff) = {0.5f * randOnePMNew(), offset};
}

void addDrop(const RainCloud& state) {
    Instance* pool = state.rainPool;
    if (!pool || pool->numParticles >= pool->maxParticles) return;
    const RwV3d pos = pool->pos + RwV3dCreateRandPointInSph(state.cloudRadius);
    const int index = add_particle(pool, pos, 0.01f, 0.0f, sprites[kSpriteDroplet], {127, 127, 127, 127});
    // The owner can be read here because idleRainyCloudCode switches to Fading, which adds no
    // drops, once he is gone.
    effectWork<Drop>(pool->particles[index]).endHeight = state.cloudOwner->pos.y - 0.1f;
}

void approach(Instance* cloud, RainCloud& state) {
    Instance* hero = state.cloudOwner;
    const RwV3d overhead{hero->pos.x, cloud->pos.y, hero->pos.z};
    // Closes 5% of the gap a frame: from 0.2 away it comes within 0.005 after 72 frames if he
    // stands still.
    cloud->pos += (overhead - cloud->pos) * 0.05f;
    if (RwV3dDistance(cloud->pos, overhead) < 0.005f) {
        state.cloudStage = CloudStage::Dripping;
        blendHeroClip(hero, state.rainClip);
        // Has to change along with his clip, or idleRainyCloudCode would take the rain clip for
        // his leaving and fade the cloud.
        state.cloudClip = state.rainClip;
    }
    if (state.rainPool) state.rainPool->pos = cloud->pos;
}

void rumbleNowAndThen(const Instance* cloud, RainCloud& state) {
    // The first 10 drips pass in silence and the 11th thunders. The 120 frames of dripping hold
    // about 15 drips, so the reset to 90 leaves room for one clap per cloud.
    if (state.soundTimer-- >= 1) return;
    init_SoundFXCount(kBankSounds, cloud->pos, kSoundThunder1, kPositional, 123, 1.0f, 2.0f);
    state.soundTimer = 90;
}

void drip(const Instance* cloud, RainCloud& state) {
    if (framecnt % kDripInterval == 0) {
        addDrop(state);
        rumbleNowAndThen(cloud, state);
    }
    if (--state.pourFrames < 1) state.cloudStage = CloudStage::Pouring;
}

void pour(RainCloud& state) {
    addDrop(state);
    addDrop(state);
    if (--state.rainFrames < 1) state.cloudStage = CloudStage::Fading;
}

void thin(Instance* pool) {
    if (!pool) return;
    for (Particle& particle : liveParticles(pool)) {
        // One step below 0 would wrap the byte to 255 and bring the particle back at full
        // strength.
        if (particle.rgba.alpha == 0) continue;
        --particle.rgba.alpha;
        particle.state |= kParticleChanged;
    }
}

void fade(Instance* cloud, RainCloud& state) {
    thin(cloud);
    thin(state.rainPool);
    if (--state.fadeFrames >= 1) return;
    // The pool goes first, because the reference to it lives in the cloud's record.
    dropInstance(state.rainPool);
    del_inst(cloud);
}

void moveParticles(Instance* cloud, Instance* drops) {
    for (Particle& particle : liveParticles(cloud)) {
        const Puff& puff = effectWork<Puff>(particle);
        particle.angle += puff.spin;
        particle.pos = cloud->pos + puff.offset;
    }
    if (!drops) return;
    for (Particle& drop : liveParticles(drops)) {
        drop.pos.y -= kFallSpeed;
        if (drop.pos.y < effectWork<Drop>(drop).endHeight) delete_particle(drops, drop);
    }
}

}  // namespace

void createIdleRainyCloud(Instance* hero) {
    const RwV3d centre = hero->pos + horizontal(hero->frame->matrix.right) * -0.2f + kAxisY * 0.14f;
    Instance* cloud = instanceAt(init_particle_inst(centre, idleRainyCloudCode, particles_ST_drawcode, kPuffs));
    if (!cloud) return;
    cloud->destBlend = RwBlendFunction::InvSrcAlpha;
    cloud->layer = kLayerFront;

    auto& state = record<RainCloud>(cloud);
    state.cloudOwner = hero;
    // The clip he is in at the start, so that breaking off before the cloud arrives makes it fade
    // too.
    state.cloudClip = hero->clip;
    for (int i = 0; i < kPuffs; ++i) addPuff(cloud, state.cloudRadius);
    state.rainPool = instanceAt(init_particle_inst(centre, nullptr, rain_drawcode, kMaxDrops));
}

void idleRainyCloudCode(Instance* cloud) {
    auto& state = record<RainCloud>(cloud);
    if (!state.cloudOwner || state.cloudOwner->clip != state.cloudClip) state.cloudStage = CloudStage::Fading;

    switch (state.cloudStage) {
    case CloudStage::Approaching: approach(cloud, state); break;
    case CloudStage::Dripping: drip(cloud, state); break;
    case CloudStage::Pouring: pour(state); break;
    case CloudStage::Fading: fade(cloud, state); break;
    }
    // fade() may have deleted the cloud just now.
    if (isAlive(cloud)) moveParticles(cloud, state.rainPool);
}

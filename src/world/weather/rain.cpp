// Rain, its splashes and its sound.
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/particle_motions.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/camera/game_camera.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/outdoor_volume.h"
#include "world/weather/precipitation.h"
#include "world/weather/weather.h"

namespace {

constexpr int kCapacity = 300;
constexpr int kSplashCapacity = 50;
constexpr RwRGBA kColour{255, 255, 255, 32};
constexpr float kDropSize = 0.025f;
constexpr float kFallStep = 0.02f;
constexpr float kSpread = 1.2f;
constexpr float kReach = 1.3f;
constexpr float kDepthBelowCamera = 0.8f;
constexpr float kHiddenHeight = -10000.0f;

struct Rain {
    InstanceRef splashes;
    OutdoorVolume loudness;
};

struct Drop {
    float ground;
    int hiddenFrames;
};

void addDrop(Instance* pool) {
    const RwV3d pos = StartPos + RwV3d{randOnePMNew(), randOneNew(), randOnePMNew()};
    Particle* drop = particleAt(pool, add_particle(pool, pos, kDropSize, 0.0f, sprites[kSpriteDroplet], kColour));
    if (!drop) return;
    effectWork<Drop>(*drop) = {get_hi(pos), 0};
    randOneNew();  // a gust that moves nothing; recorded demos count on the draw
}

// Lifts the drop itself just clear of the ground to place the splash there, so the caller has to
// respawn it straight afterwards.
void splash(Instance* splashes, Particle& drop) {
    drop.pos.y = effectWork<Drop>(drop).ground + 0.003f;
    const float size = 0.015f + 0.003f * randOnePMNew();
    add_particle(splashes, drop.pos, size, 0.0f, sprites[kSpriteSpark], drop.rgba);
}

// Somewhere between `height` and twice that above the camera.
void respawn(Particle& drop, float height) {
    // A spread of 1.2 on both axes can put a drop about 1.7 from the camera, beyond kReach.
    // moveDrop then finds it out of range and draws a new place for it.
    const float x = kSpread * randOnePMNew();
    const float z = kSpread * randOnePMNew();
    drop.pos = cameraPosition() + RwV3d{x, height + height * randOneNew(), z};

    auto& work = effectWork<Drop>(drop);
    work.ground = get_hi(drop.pos);
    if (check_ceiling({drop.pos.x, work.ground, drop.pos.z})) {
        drop.pos.y = work.ground;
        drop.state = kParticleHidden;
        work.hiddenFrames = kShelteredFrames;
    }
}

void moveDrop(Particle& drop, Instance* splashes) {
    auto& work = effectWork<Drop>(drop);
    // The wait is counted down with the drop parked far below the world. The call that reaches 0
    // makes it live but leaves it down there, so the next call finds it out of range and respawns
    // it.
    if (work.hiddenFrames > 0) {
        drop.pos.y = kHiddenHeight;
        drop.state = --work.hiddenFrames > 0 ? kParticleHidden : kParticleLive;
        return;
    }

    const RwV3d& camera = cameraPosition();
    // Judged before the step and acted on before the ground test, so a drop that leaves the box
    // goes back without a splash. Over a deep pit, with the camera still, a drop that starts 0.4
    // above it lasts about sixty steps of 0.02 before it is 0.8 below.
    const bool outOfRange = drop.pos.y < camera.y - kDepthBelowCamera || RwV3dDistance(drop.pos, camera) > kReach;
    drop.pos.y -= kFallStep;
    if (outOfRange) {
        respawn(drop, 0.2f);
    } else if (drop.pos.y < work.ground) {
        splash(splashes, drop);
        respawn(drop, 0.4f);
    }
}

}  // namespace

void makeRain(int drops) {
    Instance* pool = instanceAt(init_particle_inst(WorldMiddle, myRainCode, rain_drawcode, kCapacity));
    if (!pool) return;

    auto& rain = record<Rain>(pool);
    // Derived from the fall step, so that the streak spans one frame's fall whatever speed is set.
    record<RainStreak>(pool).streak = {0.0f, -kFallStep, 0.0f};
    pool->sound3d = create3dSound(sounds[kSoundRain], 1.0f, 100.0f);
    rain.loudness.volume = SOUND_VOLUME;
    for (int i = 0; i < drops; ++i) addDrop(pool);
    rain.splashes = instanceAt(init_particle_inst(WorldMiddle, rainSplashCode, fastsprites_drawcode, kSplashCapacity));
}

void myRainCode(Instance* pool) {
    auto& rain = record<Rain>(pool);
    pool->pos = cameraPosition();
    if (rain.splashes) rain.splashes->pos = pool->pos;

    // Without a listener, or with a negative sound handle, the volume is left as it was.
    if (const Instance* hero = listener(); hero && pool->sound3d >= 0) {
        // The cast has to come before the division, since whole numbers would give 0 for any pool
        // that is not full. 150 drops out of 300 make 0.5.
        const float heaviness = static_cast<float>(pool->numParticles) / kCapacity;
        updateSoundVol(pool->sound3d, rain.loudness.update(hero->pos, heaviness));
    }
    for (Particle& drop : liveParticles(pool)) moveDrop(drop, rain.splashes);
}

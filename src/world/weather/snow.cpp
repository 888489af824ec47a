// Snow, which starts with one flake and thickens by one a frame.
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/weather/precipitation.h"
#include "world/weather/weather.h"

namespace {

constexpr int kCapacity = 500;
constexpr RwRGBA kColour{255, 255, 255, 127};
constexpr int kFlakeFalling = 0;  // its Particle::state
constexpr float kSpread = 1.2f;
constexpr float kHeightRange = 0.7f;
constexpr float kSquaredReach = 2.0f;
constexpr float kLeadFrames = 10.0f;  // new flakes appear where the hero will be
constexpr float kDriftKept = 0.97f;
constexpr float kNudge = 0.0002f;
constexpr RwV3d kEaves{0.03f, 0.0f, 0.03f};

struct Flake {
    RwV3d drift;
    float fallSpeed;
    float ground;
    int hiddenFrames;
};

// Needs the flake's position to be set, because the ground beneath it is looked up once here and
// kept until the next release. It also clears the drift and any hidden frames.
void release(Particle& flake) {
    effectWork<Flake>(flake) = {{}, 0.001f + 0.001f * randOneNew(), get_hi(flake.pos), 0};
    flake.state = kFlakeFalling;
}

void respawn(Particle& flake) {
    const RwV3d offset{kSpread * randOnePMNew(), std::fabs(0.6f * randOnePMNew()), kSpread * randOnePMNew()};
    flake.pos = cameraPosition() + offset;
    if (const Instance* hero = listener()) flake.pos += hero->vel * kLeadFrames;
    // This comes before the roof test, which needs the landing height found here; done later, it
    // would wipe the hidden state set below.
    release(flake);
    flake.rgba.alpha = toByte(96 + (randInt() & 31));

    auto& work = effectWork<Flake>(flake);
    const RwV3d landing{flake.pos.x, work.ground, flake.pos.z};
    // Three points along one diagonal are tried, so that a flake landing just outside the edge of
    // a roof can count as sheltered too.
    if (check_ceiling(landing) || check_ceiling(landing + kEaves) || check_ceiling(landing - kEaves)) {
        work.hiddenFrames = kShelteredFrames;
        flake.state = kParticleHidden;
    }
}

void moveFlake(Particle& flake, bool nudged) {
    auto& work = effectWork<Flake>(flake);
    if (work.hiddenFrames > 0) {
        // The frame that ends the wait puts the flake on its ground and carries on, so the fall
        // step below takes it under and it is respawned at once.
        if (--work.hiddenFrames > 0) return;
        flake.state = kFlakeFalling;
        flake.pos.y = work.ground;
    }

    flake.pos.y -= work.fallSpeed;
    flake.pos += work.drift;
    // Damping bounds the drift. A nudge of at most 0.0002 comes every seventh frame, and 0.97 to
    // the seventh, about 0.81, is kept in between, so an axis cannot build up much past 0.001.
    work.drift *= kDriftKept;
    if (nudged) work.drift += RwV3d{randOnePMNew(), 0.0f, randOnePMNew()} * kNudge;

    const RwV3d fromCamera = flake.pos - cameraPosition();
    const bool outOfRange = std::fabs(fromCamera.y) > kHeightRange || lengthSquared(fromCamera) > kSquaredReach;
    if (flake.pos.y < work.ground || outOfRange) respawn(flake);
}

void addFlake(Instance* pool) {
    const RwV3d pos = cameraPosition() + RwV3d{randOnePMNew(), std::fabs(0.5f * randOnePMNew()), randOnePMNew()};
    const float size = 0.02f + 0.01f * randOnePMNew();
    const int index = add_particle(pool, pos, size, 0.0f, sprites[kSpriteSnow], kColour);
    if (Particle* flake = particleAt(pool, index)) release(*flake);
}

}  // namespace

// The pool is made empty because snowCode fills it; at one flake a frame that takes 500 frames.
void makeSnow() { init_particle_inst(WorldMiddle, snowCode, fastsprites_drawcode, kCapacity); }

void snowCode(Instance* pool) {
    pool->pos = cameraPosition();

    // One flake in eight is nudged each frame. There are only seven turns, so the eighth always falls straight.
    const int turn = framecnt % 7;
    // The walk is by index because the index decides whose turn it is, and it takes in hidden
    // flakes because moveFlake counts down their wait.
    for (int i = 0; i < pool->numParticles; ++i) moveFlake(pool->particles[i], (i & 7) == turn);

    if (pool->numParticles < pool->maxParticles) addFlake(pool);
}

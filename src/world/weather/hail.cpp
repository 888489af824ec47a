// Hail: stones that fall straight, bounce once and start again.
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "hero/hero.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/weather/precipitation.h"
#include "world/weather/weather.h"

namespace {

constexpr int kCapacity = 400;
constexpr RwRGBA kColour{255, 255, 255, 125};
constexpr float kGravity = 0.016f / 60.0f;
constexpr float kStillAir = 0.005f;  // at exactly this wind speed the stones bounce straight up

// The fall keeps the density that it was made with.
struct Hail {
    int intensity = 0;
    float size = 0.0f;
    float density = 0.0f;
};

struct Stone {
    RwV3d drift;
    float ground;
    float bounceSpeed;
    float fallStep;
    bool landed;
    bool sheltered;
};

float randomSize() { return 0.015f + 0.005f * randOnePMNew(); }

RwV3d randomPlaceAbove(const RwV3d& centre) { return centre + RwV3d{randOnePMNew(), randOneNew(), randOnePMNew()}; }

// Moves nothing; recorded demos count on the draw.
void sampleWind() { randOneNew(); }

// Call this only once the stone has its position, since the landing height is looked up from there
// and then kept through the bounce. Clearing the work record also puts a landed stone back into
// its fall. A bigger stone bounces lower: size 0.015 leaves the ground at 0.0047 - 0.002025 =
// 0.002675 a frame. That speed has to stay above zero, as it does for sizes under about 0.056, or
// the stone would respawn on the frame it lands.
void release(Particle& stone, float weight) {
    auto& work = effectWork<Stone>(stone);
    work = {};
    work.bounceSpeed = 0.0047f - (0.065f * stone.size + 0.00105f);
    work.fallStep = 0.01f + weight;
    work.drift = RwV3d{randOnePMNew(), 0.0f, randOnePMNew()} * 0.00125f;
    RwV3d path{0.0f, work.fallStep, 0.0f};
    work.ground = get_vector_hi(stone.pos, path);
}

void respawn(Particle& stone) {
    stone.pos = randomPlaceAbove(cameraPosition());
    stone.rgba.alpha = 0;
    // The fresh random weight changes only the fall rate; the stone keeps its size, and with it
    // its bounce.
    release(stone, randomSize());

    auto& work = effectWork<Stone>(stone);
    // A stone under a roof is set down at once and stays at alpha 0, so its unseen bounce of some
    // twenty frames serves as the wait before another place is tried.
    if (check_ceiling({stone.pos.x, work.ground, stone.pos.z})) {
        stone.pos.y = work.ground;
        work.sheltered = true;
    }
}

void fall(Particle& stone, Stone& work) {
    if (stone.pos.y > work.ground) {
        if (!work.sheltered) stone.rgba.alpha = kColour.alpha;
        stone.pos.y -= work.fallStep;
        sampleWind();
    }
    if (stone.pos.y <= work.ground) {
        stone.pos.y = work.ground;
        work.landed = true;
    }
}

void bounce(Particle& stone, Stone& work) {
    if (stone.rgba.alpha > 0) --stone.rgba.alpha;
    stone.pos.y += work.bounceSpeed;
    if (wind_speed != kStillAir) stone.pos += work.drift;
    work.bounceSpeed -= kGravity;
    sampleWind();
    if (stone.pos.y <= work.ground) respawn(stone);
}

}  // namespace

// The first stones surround StartPos and skip the roof test; from the end of their first bounce,
// respawn places them round the camera.
void makeHail(int stones, int intensity, float size, float density) {
    Instance* pool = instanceAt(init_particle_inst(WorldMiddle, hailCode, fastsprites_drawcode, kCapacity));
    if (!pool) return;

    record<Hail>(pool) = {intensity, size, density};
    for (int i = 0; i < stones; ++i) {
        const RwV3d pos = randomPlaceAbove(StartPos);
        const int index = add_particle(pool, pos, randomSize(), 0.0f, sprites[kSpriteHail], kColour);
        if (Particle* stone = particleAt(pool, index)) release(*stone, stone->size);
    }
}

void hailCode(Instance* pool) {
    pool->pos = cameraPosition();
    for (Particle& stone : liveParticles(pool)) {
        auto& work = effectWork<Stone>(stone);
        stone.state = kParticleLive;
        // These are two separate tests because fall may set `landed`, and the first step of the
        // bounce then belongs to the same frame.
        if (!work.landed) fall(stone, work);
        if (work.landed) bounce(stone, work);
    }
}

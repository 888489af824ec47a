// Ice shots: a jar in which snow falls round a tumbling ball of ice.
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/jar.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kFlakes = 40;
constexpr float kSnowRadius = 0.045f;
// With kFadeStep at 8, a flake takes 16 runs to fade in or out. The alpha meets both ends exactly,
// as the tests in moveFlake for 128 and 0 expect.
constexpr int kFlakeAlpha = 128;
constexpr int kFadeStep = 8;

// A flake goes round: it fades in at the top, falls until it is outside the radius, fades out, and
// is put back at the top.
enum class FlakePhase { FadingIn, Falling, FadingOut };

// The offset is measured from the pool's position, which lets the snow follow the jar or the icon.
struct Flake {
    RwV3d offset;
    FlakePhase phase;
};

Instance* createBall(const Instance* jar) {
    Instance* ball = createContentModel(jar, "ice_ball");
    if (!ball) return nullptr;
    setAtomicFlags(ball, kAtomicRender);
    ball->scale = uniform(0.2f);
    // Needed after the change of scale, to carry it over to the model before the jar is first
    // animated.
    posRotObjectScale(ball);
    return ball;
}

Instance* createSnow(const Instance* jar) {
    Instance* snow = instanceAt(init_particle_inst(jar->pos, nullptr, fastsprites_drawcode, kFlakes));
    if (!snow) return nullptr;
    // This is 0.2 times kSnowRadius, the same lift as in animateSnow, so the offsets fit the
    // centre used later.
    snow->pos.y += 0.009f;
    for (int i = 0; i < kFlakes; ++i) {
        // The flakes start scattered through the whole sphere and already falling, so a new jar is
        // full of snow at once.
        const RwV3d offset = RwV3dCreateRandPointInSph(kSnowRadius);
        add_particle(snow, snow->pos + offset, 0.01f, 0.0f, sprites[kSpriteSnow], {255, 255, 255, kFlakeAlpha});
        effectWork<Flake>(snow->particles[i]) = {offset, FlakePhase::Falling};
    }
    return snow;
}

void moveFlake(Particle& particle, const RwV3d& centre, float radius) {
    auto& flake = effectWork<Flake>(particle);
    std::uint8_t& alpha = particle.rgba.alpha;
    particle.pos = centre + flake.offset;
    // The fall goes on in every phase, so a flake also sinks while it fades in or out.
    particle.pos.y -= 0.001f * (randOneNew() + 1.0f);
    switch (flake.phase) {
    case FlakePhase::FadingIn:
        alpha = toByte(clampTo(alpha + kFadeStep, 0, kFlakeAlpha));
        if (alpha == kFlakeAlpha) flake.phase = FlakePhase::Falling;
        break;
    case FlakePhase::Falling:
        // Only starts the fade, so a flake is still seen a little way outside the radius.
        if (RwV3dDistance(particle.pos, centre) > radius) flake.phase = FlakePhase::FadingOut;
        break;
    case FlakePhase::FadingOut:
        alpha = toByte(clampTo(alpha - kFadeStep, 0, kFlakeAlpha));
        if (alpha == 0) {
            const RwV3d way = randDirection();
            // The absolute height puts the flake on the upper half of the sphere. Its alpha is 0
            // here, so the jump is not seen.
            particle.pos = centre + RwV3d{way.x, std::fabs(way.y), way.z} * radius;
            flake.phase = FlakePhase::FadingIn;
        }
        break;
    }
    // Keeps the movement for the next call, which rebuilds the position from this offset.
    flake.offset = particle.pos - centre;
}

void animate(Instance* jar, Pickup& pickup) {
    if (Instance* ball = pickup.companionInst) {
        ball->pos = jar->pos;
        ball->angY += 5.0f;
        ball->angX += 4.0f;
        posRotObjectScale(ball);
    }
    if (Instance* snow = pickup.snowInst) animateSnow(snow, jar->pos, pickup.effectRadius);
}

void showContent(Pickup& pickup, bool shown) {
    // The ball is a model and is hidden by its render flag, while the snow is a pool and is hidden
    // by having no draw callback. Either may be null if it could not be made.
    if (Instance* ball = pickup.companionInst) setAtomicFlags(ball, shown ? unsigned{kAtomicRender} : 0);
    if (Instance* snow = pickup.snowInst) snow->drawCode = shown ? fastsprites_drawcode : nullptr;
}

void give() {
    addAmmo(dorrelStats.iceAmmo);
    dorrelStats.selectedShot = kSelectIce;
}

}  // namespace

void animateSnow(Instance* snow, const RwV3d& jarPos, float effectRadius) {
    // The icon in the HUD uses this too, with its own position in place of the jar's.
    snow->pos = jarPos + kAxisY * (0.2f * effectRadius);
    for (Particle& particle : liveParticles(snow)) moveFlake(particle, snow->pos, effectRadius);
}

int createIcePickup(int index, int respawnSeconds, Instance* carrier) {
    Instance* jar = setUpJar(index, icePickupCode, kSnowRadius, respawnSeconds, carrier);
    if (!jar) return index;
    // Must follow setUpJar, which installs pickupDestroyCode. The contents also come after it,
    // because it overwrites the whole record.
    jar->destroyCode = icePickupDestroy;
    auto& pickup = record<Pickup>(jar);
    pickup.companionInst = createBall(jar);
    pickup.snowInst = createSnow(jar);
    return index;
}

void icePickupCode(Instance* self) { runJar(self, {kPickupIce, animate, showContent, give}); }

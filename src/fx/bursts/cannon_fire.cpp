/*
 * Fires bursts of puffs from a muzzle. Flame and smoke share all the code and differ in their
 * BurstStyle and in the numbers given to moveBurst. createBurst makes the pool at the muzzle and
 * fills it through addPuff, which settles each puff's size, spin and velocity once. After that the
 * style's step function passes the pool to moveBurst until every puff has faded and the pool is
 * deleted.
 */
#include "fx/bursts/cannon_fire.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"

namespace {

constexpr int kCannonPuffs = 16;
constexpr float kCannonBore = 0.025f;
constexpr float kSmokeRadius = 100.0f;

struct BurstStyle {
    InstanceCode code;
    RwBlendFunction destBlend;
    SpriteId sprite;
    RwRGBA colour;
    // Added to a random 0 to 10 before scaling, so flame puffs are 5 to 15 times sizeScale and
    // smoke puffs 4 to 14 times.
    float leastSize;
    float spinFactor;
};

constexpr BurstStyle kFlame{cannonFireCode, RwBlendFunction::One, kSpriteFireballStreak, {255, 255, 255, 125}, 5.0f,
                            10.0f};

constexpr BurstStyle smoke(std::uint8_t alpha) {
    return {cannonSmokeCode, RwBlendFunction::InvSrcAlpha, kSpriteFog, {240, 240, 240, alpha}, 4.0f, 2.0f};
}

struct Puff {
    float spin;  // degrees a frame
    RwV3d velocity;
    float speed;
};

// Picks a point in the plane across the barrel, within `radius` of its axis. The two parts are
// shortened by separate random factors, so the points fill the disc and gather towards the middle
// instead of lying on the rim.
RwV3d acrossMuzzle(const RwMatrix& muzzle, float radius) {
    const float angle = kFullTurn * randOneNew();
    const RwV3d upward = muzzle.up * (radius * std::sin(angle) * randOneNew());
    return upward + muzzle.right * (radius * std::cos(angle) * randOneNew());
}

// Seen from the camera, the puffs on the two sides of the barrel roll opposite ways.
void addPuff(Instance* burst, const BurstStyle& style, const RwMatrix& muzzle, float speedScale, float sizeScale,
             float muzzleRadius) {
    const RwV3d offset = acrossMuzzle(muzzle, muzzleRadius);
    const float size = sizeScale * (10.0f * randOneNew() + style.leastSize);
    const float angle = 359.0f * randOneNew();
    const int index = add_particle(burst, burst->pos + offset, size, angle, sprites[style.sprite], style.colour);

    auto& puff = effectWork<Puff>(burst->particles[index]);
    // The cross product is at right angles to both the barrel and the line to the camera, so its
    // dot product with the offset changes sign from one side to the other. A flame puff turns by
    // at most 10 degrees a frame and a smoke puff by 2. Seen straight along the barrel, they
    // hardly turn.
    puff.spin = -style.spinFactor * dot(cross(unit(cameraPosition() - burst->pos), muzzle.at), unit(offset));
    puff.velocity = muzzle.at * (3.0f * randOneNew());
    puff.velocity += acrossMuzzle(muzzle, 0.5f);
    puff.speed = speedScale * (0.5f + randOneNew());
}

void createBurst(const BurstStyle& style, const RwMatrix& muzzle, int count, float speedScale, float sizeScale,
                 float muzzleRadius, float radius) {
    Instance* burst = instanceAt(init_particle_inst(muzzle.pos, style.code, fastsprites_drawcode, count));
    if (!burst) return;
    burst->destBlend = style.destBlend;
    for (int i = 0; i < count; ++i) addPuff(burst, style, muzzle, speedScale, sizeScale, muzzleRadius);
    burst->radius = radius;
}

void moveBurst(Instance* burst, int fade, float drag, float growth, float rise) {
    bool finished = true;
    for (Particle& particle : liveParticles(burst)) {
        auto& puff = effectWork<Puff>(particle);
        particle.angle += puff.spin;
        if (particle.rgba.alpha != 0) {
            // Alpha has to land on exactly 0 to count as finished, so a starting alpha must be a
            // multiple of `fade`: the flame's 125 goes down by 5 in 25 frames.
            particle.rgba.alpha = toByte(particle.rgba.alpha - fade);
            finished = false;
        }
        particle.pos += puff.velocity * puff.speed + kAxisY * rise;
        // A drag of 0.8 limits the whole flight to 5 times its first step, and 0.9 to 10 times,
        // leaving `rise` aside.
        puff.speed *= drag;
        particle.size *= growth;
    }
    if (finished) del_inst(burst);
}

}  // namespace

void createCannonFire(const RwMatrix& muzzle, float speedScale, float sizeScale) {
    createBurst(kFlame, muzzle, kCannonPuffs, speedScale, sizeScale, kCannonBore, sizeScale);
}

void createCannonSmoke(const RwMatrix& muzzle, float speedScale, float sizeScale) {
    createBurst(smoke(128), muzzle, kCannonPuffs, speedScale, sizeScale, kCannonBore, kSmokeRadius);
}

void createFastSmokeBlast(const RwMatrix& muzzle, int count, float speedScale, float sizeScale, float muzzleRadius) {
    createBurst(smoke(127), muzzle, count, speedScale, sizeScale, muzzleRadius, kSmokeRadius);
}

void cannonFireCode(Instance* burst) { moveBurst(burst, 5, 0.8f, 1.0005f, 0.0f); }

void cannonSmokeCode(Instance* burst) { moveBurst(burst, 1, 0.9f, 1.01f, 0.001f); }

/*
 * Runs the glow, the inward streaks and the circling sparkles around a hand while a shot is
 * charged. create_spirit_build_inst makes two pools: the effect itself, for glow and streaks, and
 * a sparkle pool without code of its own. So spiritBuildCode moves both: it takes the hand's
 * position, passes it on to the sparkles, moves what exists and then adds new ones.
 * spiritBuildDestroy takes the second pool away with the first.
 */
#include "fx/shots/spirit_charge.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/shots/spirit_blast.h"
#include "platform/engine/camera.h"
#include "script/generic/bone_space.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kCapacity = 60;
constexpr float kGatherRadius = 0.03f;
constexpr int kStreakFrames = 10;
constexpr RwRGBA kCharging{255, 255, 255, 180};
constexpr RwRGBA kCharged{255, 0, 0, 180};

struct SpiritCharge {
    RwFrame* handFrame = nullptr;
    InstanceRef shooterInst;
    int buildShotType = 0;
    RwRGBA colour = kCharging;
    // The decrement comes before the test, so the 59th frame brings this to 0 and turns the colour
    // red. It then runs on below zero, and the colour stays red.
    int chargeCountdown = 59;
    InstanceRef sparkleInst;
};

// Everything is kept as an offset from the hand, so that it moves with him.
struct Streak {
    RwV3d offset;
    RwV3d velocity;
    int lifetime;
};

struct Sparkle {
    RwV3d offset;
    RwV3d velocity;
    float spin;  // degrees a frame
    int delay;   // frames until it stops closing in and starts to circle
    RwRGBA finalColour;
};

// The first group is the glow on the hand itself.
void moveStreaks(Instance* effect, RwRGBA colour) {
    for (const std::span<Particle> group : liveGroups(effect)) {
        Particle& head = group[0];
        Particle& tail = group[1];
        head.rgba = tail.rgba = colour;
        // The glow is recognised by its address, so it must be the first group added and must stay
        // in the pool. It has no Streak data, which is why the loop moves on before reading any.
        if (&head == effect->particles) {
            head.pos = tail.pos = effect->pos;
            continue;
        }
        auto& streak = effectWork<Streak>(head);
        // The tail takes the offset from before the step and the head the one after it, so a
        // streak is as long as one frame's travel, a tenth of its starting offset.
        tail.pos = effect->pos + streak.offset;
        streak.offset += streak.velocity;
        head.pos = effect->pos + streak.offset;
        if (--streak.lifetime == 0) delete_string_particle(effect, head);
    }
}

void moveSparkles(Instance* pool) {
    const RwV3d view = Scene.camera->frame->matrix.at;
    for (Particle& particle : liveParticles(pool)) {
        auto& sparkle = effectWork<Sparkle>(particle);
        if (sparkle.delay > 0) {
            if (--sparkle.delay < 1) particle.rgba = sparkle.finalColour;
            sparkle.offset += sparkle.velocity;
        } else {
            // The turn is about the camera's viewing axis, so the sparkle circles on screen at the
            // distance it has reached: half its starting offset after a delay of 5, a fifth after
            // 8.
            sparkle.offset = transformVector(sparkle.offset, rotationMatrix(view, sparkle.spin));
        }
        particle.pos = pool->pos + sparkle.offset;
    }
}

void addStreak(Instance* effect, RwRGBA colour) {
    const RwV3d offset = randDirection() * kGatherRadius;
    const int index = add_string_particle(effect, effect->pos + offset, 0.005f, sprites[kSpriteSpark], colour);
    if (Particle* head = particleAt(effect, index)) {
        effectWork<Streak>(*head) = {offset, -offset / kStreakFrames, kStreakFrames};
    }
}

void addSparkle(Instance* pool, RwRGBA colour) {
    const RwV3d offset = randDirection() * kGatherRadius;
    const int index = add_particle(pool, pool->pos + offset, 0.007f, 0.0f, sprites[kSpriteOrangeFlame], colour);
    Particle* particle = particleAt(pool, index);
    if (!particle) return;

    const float spin = 16.0f * randOnePMNew();
    // Those that stop early, on the outer rings, end up red.
    constexpr int kDelays[] = {5, 6, 7, 7, 8, 8, 8, 8};
    // The mask gives an index from 0 to 7, so the table must keep eight entries. Two of them are
    // below 7, so about a quarter of the sparkles end red.
    const int delay = kDelays[randInt() & 7];
    effectWork<Sparkle>(*particle) = {offset, offset * -0.1f, spin + 4.0f * rsgn(spin), delay,
                                      delay < 7 ? kCharged : kCharging};
}

}  // namespace

int create_spirit_build_inst(Instance* shooter, RwFrame* handFrame, int shotType) {
    Instance* effect =
        instanceAt(init_string_particle_inst(shooter->pos, spiritBuildCode, string_particles_drawcode, kCapacity, 2));
    if (!effect) return kNoSlot;
    effect->destroyCode = spiritBuildDestroy;
    effect->pos = bonePoint(shooter, handFrame);
    add_string_particle(effect, effect->pos, 0.02f, sprites[kSpriteSpark], {255, 255, 255, 8});

    auto& charge = record<SpiritCharge>(effect);
    charge.handFrame = handFrame;
    charge.shooterInst = shooter;
    charge.buildShotType = shotType & ~static_cast<int>(kShotHomingBit);
    charge.sparkleInst = instanceAt(init_particle_inst(shooter->pos, nullptr, fastsprites_drawcode, kCapacity));
    return effect->index;
}

void spiritBuildCode(Instance* effect) {
    auto& charge = record<SpiritCharge>(effect);
    if (!charge.shooterInst) return del_inst(effect);
    effect->pos = bonePoint(charge.shooterInst, charge.handFrame);
    if (--charge.chargeCountdown == 0) charge.colour = kCharged;

    Instance* sparkles = charge.sparkleInst;
    moveStreaks(effect, charge.colour);
    if (sparkles) {
        sparkles->pos = effect->pos;
        moveSparkles(sparkles);
    }
    // New ones come after the move, so they spend their first frame at full distance.
    addStreak(effect, charge.colour);
    if (sparkles) addSparkle(sparkles, charge.colour);
}

void spiritBuildDestroy(Instance* effect) { dropInstance(record<SpiritCharge>(effect).sparkleInst); }

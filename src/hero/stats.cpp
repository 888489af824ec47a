/*
 * Keeps the hero's stats within their limits and runs down his timed conditions, one frame per
 * call of updateDorrelStats. Everything works on the shared dorrelStats, which initStats must have
 * filled beforehand. The conditions run in the order poison, blue, ice, so a later one has the
 * last word on his tint.
 */
#include "hero/stats.h"

#include "frame/clock.h"
#include "frame/pad.h"
#include "frontend/save/save_record.h"
#include "hero/body.h"
#include "hero/death.h"
#include "hero/tints.h"
#include "hero/weapons.h"
#include "platform/engine/frame.h"

namespace {

constexpr int kCometRegenInterval = 4;
constexpr int kMaxPoisonFrames = 300;

// Struggling against the ice.
constexpr int kFlickDeflection = 60;
// A flick also comes on top of the normal countdown: from 60, a frame with one flick leaves 60 - 5
// - 1 = 54.
constexpr int kFramesPerFlick = 5;
constexpr float kShakeDistance = 0.004f;

// The side to which each stick axis was last flicked.
enum class Flick { Low, High };
// Kept from one freeze to the next. Deflections from -60 to 60 change nothing, so a stick resting
// near its centre does not count as flicking.
std::array<Flick, kPadAxisCount> wigglestick{};

void regenerateComet(PlayerStats& stats) {
    if (stats.comet > MAX_COMET) {
        stats.comet = MAX_COMET;
    } else if (stats.comet < MAX_COMET && framecnt % kCometRegenInterval == 0) {
        // One point every 4 frames fills an empty bar of 360 in 1440 frames.
        ++stats.comet;
    }
}

void runPoison(PlayerStats& stats) {
    if (stats.greenTimer > kMaxPoisonFrames) {
        stats.greenTimer = kMaxPoisonFrames;
    } else if (stats.greenTimer > 0) {
        --stats.greenTimer;
    }
    if (stats.greenTimer > 0) tintHero(poisonTint(stats.greenTimer));
}

void runBluePower(PlayerStats& stats) {
    if (stats.blueTimer <= 0) return;
    tintHero(--stats.blueTimer == 0 ? kPlainTint : kBlueTint);
}

// Every flick of a stick to its other side thaws him a little, and shakes him that way.
void runFreeze(PlayerStats& stats) {
    if (stats.heldTimer <= 0) return;
    float shake = 0.0f;
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        const int deflection = joinpad.analog[axis];
        const bool wasHigh = wigglestick[axis] == Flick::High;
        if (wasHigh ? deflection < -kFlickDeflection : deflection > kFlickDeflection) {
            wigglestick[axis] = wasHigh ? Flick::Low : Flick::High;
            shake = wasHigh ? -kShakeDistance : kShakeDistance;
            stats.heldTimer -= kFramesPerFlick;
        }
    }
    // Several flicks can take the timer below 0, hence the comparison. If he is still poisoned,
    // runPoison tints him green again on the next frame.
    if (--stats.heldTimer <= 0) {
        tintHero(kPlainTint);
    } else {
        dorrelInst->pos += dorrelInst->frame->matrix.right * shake;
    }
}

}  // namespace

void initStats() {
    restoreHeroFromSaveData();
    dorrelStats.greenTimer = 0;
    dorrelStats.heldTimer = 0;
    dorrelStats.pendingDamage = kDefaultDamage;
    dorrelStats.blueTimer = 0;
    // His first throw comes from the left hand.
    rightHand = false;
}

void updateDorrelStats() {
    PlayerStats& stats = dorrelStats;
    if (stats.health > MAX_HEALTH) stats.health = MAX_HEALTH;
    // Called again on each frame for as long as health stays below 1.
    if (stats.health < 1) startHeroDeath();
    regenerateComet(stats);
    if (stats.power > MAX_POWER) stats.power = MAX_POWER;
    runPoison(stats);
    runBluePower(stats);
    runFreeze(stats);
}

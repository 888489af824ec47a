/*
 * Runs one attack of a dragon in two steps that share its record. The warning plays a roar, draws
 * whether a breath will follow and sets `stateTimer`. The dragon's breathing state counts that
 * down while it faces the hero, then calls the release, which makes the shot or cloud for its
 * kind. The warning clears kDragonFlagBreathing and the release sets it, so one warning yields at
 * most one breath.
 */
#include "enemies/dragon/breath.h"

#include "enemies/dragon/charge.h"
#include "enemies/dragon/dragon.h"
#include "enemies/dragon/fire_ball.h"
#include "enemies/dragon/ice_ball.h"
#include "enemies/dragon/poison_cloud.h"
#include "frame/random.h"
#include "fx/shots/bolt_breath.h"
#include "hero/stats.h"
#include "world/animation.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"
#include "worlds/factory/surface_electricity.h"

namespace {

constexpr int kWindUpFrames = 75;
constexpr int kFeintFrames = 1000;  // the roar is over long before

struct BreathStyle {
    int voice, voiceDelay, voiceFrames;
    int winningDraw;  // of four
    int sound, soundFrames;
    float animSpeed;
};

BreathStyle styleOf(BreathKind kind) {
    switch (kind) {
    case BreathKind::Fire: return {kVoiceDragonRoar3, 40, 189, 3, kSoundDragonFire, 96, 0.9f};
    case BreathKind::Ice: return {kVoiceDragonRoar1, 60, 172, 3, kSoundDragonIce, 107, 0.9f};
    case BreathKind::Bolt: return {kVoiceDragonRoar2, 60, 198, 3, kSoundThunder3, 181, 0.5f};
    case BreathKind::Poison: break;
    }
    // Poison leaves the switch by its break and takes this row. It wins on a draw of 0, the other
    // kinds on 3.
    return {kVoiceDragonRoar4, 60, 159, 0, kSoundDragonGas, 101, 0.3f};
}

// A charge left over from a breath that never came would gather for ever.
void gather(Instance* self, Dragon& dragon, int sprite, float size) {
    releaseCharge(dragon.buildEffect);
    dragon.buildEffect = createCharge(self, sprite, size);
}

void crackle(Instance* self) {
    static constexpr int kFrom[] = {kDragonHeadBone};
    static constexpr int kTo[] = {kDragonMouthBone};
    for (int i = 0; i < 3; ++i) createSurfaceElectricity(self, kFrom, kTo);
}

}  // namespace

void prepareBreath(Instance* self) {
    auto& dragon = record<Dragon>(self);
    const BreathStyle style = styleOf(dragon.breathKind);
    dragon.stateTimer = kWindUpFrames;
    init_VoiceFXDelay(style.voice, mouthPoint(self), style.voiceFrames, style.voiceDelay, 3.0f, 12.0f);

    // An ice dragon only feints while heldTimer is 1 or more, and the random draw is then skipped.
    const bool heroIsSpared = dragon.breathKind == BreathKind::Ice && dorrelStats.heldTimer >= 1;
    const bool real = !heroIsSpared && (randInt() & 3) == style.winningDraw;
    if (!real) {
        // A feint waits 75 + 1000 = 1075 facing frames, so its clip ends and the state changes
        // before releaseBreath falls due.
        dragon.stateTimer += kFeintFrames;
    } else if (dragon.breathKind == BreathKind::Fire) {
        gather(self, dragon, kSpriteFireball, 0.3f);
    } else if (dragon.breathKind == BreathKind::Ice) {
        gather(self, dragon, kSpriteSpectreShot, 0.1f);
    } else if (dragon.breathKind == BreathKind::Bolt) {
        crackle(self);
    }
    self->flags &= ~kDragonFlagBreathing;
    ++dragon.breathsDone;
    playAnimBlend(self, real ? kDragonClipBreathe : kDragonClipRoar);
}

void releaseBreath(Instance* self) {
    const auto& dragon = record<Dragon>(self);
    releaseCharge(dragon.buildEffect);
    switch (dragon.breathKind) {
    case BreathKind::Fire: createFireBall(self, dragon.mouthFrame); break;
    case BreathKind::Ice: createIceBall(self, dragon.mouthFrame); break;
    case BreathKind::Bolt: createBoltBreath(self, dragon.mouthFrame, 15, 100, 5.0f); break;
    case BreathKind::Poison:
        createPoisonCloud(self);
        self->flags |= kDragonFlagHeldStill;
        break;
    }
    const BreathStyle style = styleOf(dragon.breathKind);
    init_SoundFXCount(kBankSounds, mouthPoint(self), style.sound, kPositional, style.soundFrames, 3.0f, 5.0f);
    // A slower clip keeps the dragon in its breath for longer: at 0.5 the rest of the bolt clip
    // takes twice the time. The speed stays in force until the dragon is about to sink.
    self->animSpeed = style.animSpeed;
    self->flags |= kDragonFlagBreathing;
}

/*
 * Gives the pickup jars their common life, while what differs between them comes in as a JarKind.
 * setUpJar fills the record and the callbacks, and the jar's code then calls runJar. That either
 * waits for a hidden jar to return or moves, animates and tests one on show, and collect hides or
 * deletes it. hideTimer carries the state between runs: 0 for a jar on show, a positive number of
 * frames still to wait, or kUntilOutOfFire.
 */
#include "fx/pickups/jar.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/hints.h"
#include "frontend/settings.h"
#include "fx/draw/sprites.h"
#include "fx/particle_motions.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/big_top/ring_contest.h"

namespace {

constexpr float kWatchDistance = 5.0f;
constexpr float kCollectDistance = 1.0f;  // from the camera
constexpr float kHeroReach = 0.0408f;
constexpr int kUntilOutOfFire = -1;  // as a hide timer

constexpr int kChimeFrames = 73;
constexpr float kHintRange = 100.5f;
constexpr int kNoVoice = -1;

// An entry without a voice, like the one for kHintSeenPower, is announced with the chime and its
// message.
struct Hint {
    HintBit bit;
    InfoMessage message;
    int voice = kNoVoice;
    int voiceFrames = 0;
};

// By type, from kPickupFire.
constexpr Hint kHints[] = {
    {kHintSeenFire, kInfoFirePickup, kVoiceHintFire, 125},
    {kHintSeenIce, kInfoIcePickup, kVoiceHintIce, 174},
    {kHintSeenDoubleShot, kInfoDoublePickup, kVoiceHintDouble, 112},
    {kHintSeenHoming, kInfoHomingPickup, kVoiceHintHoming, 194},
    {kHintSeenLife, kInfoLifePickup, kVoiceHintLife, 100},
    {kHintSeenSpeed, kInfoSpeedPickup, kVoiceHintSpeed, 101},
    {kHintSeenPower, kInfoPowerPickup},
    {kHintSeenBounceShot, kInfoBouncePickup, kVoiceHintBounce, 172},
};

void chime(const Instance* self, float range) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundPickup, kPositional, kChimeFrames, 1.0f, range);
}

void playReturnSound(const Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundRespawn, kPositional, 60, 1.0f, 0.5f);
}

bool waitForEmptyStock(const Instance* self, Pickup& pickup) {
    if (dorrelStats.fireAmmo >= 1) return false;
    // The timer is negative here and nothing counts it down, so it has to be cleared for runJar to
    // treat the jar as on show.
    pickup.hideTimer = 0;
    playReturnSound(self);
    return true;
}

void showJar(Instance* self, Pickup& pickup, const JarKind& kind, bool shown) {
    self->renderMode = shown ? RenderMode::Additive : RenderMode::Hidden;
    kind.showContent(pickup, shown);
}

void collect(Instance* self, Pickup& pickup, const JarKind& kind) {
    announcePickup(self, kind.type);
    kind.give();
    splashPickup(self);

    const int respawnFrames = self->work[kRespawnFrames];
    // A positive time brings a jar back after that many frames, and 0 deletes it. A negative one
    // keeps a fire jar hidden until the stock is empty; for other types it deletes the jar like 0.
    const bool keptForNeed = respawnFrames < 0 && kind.type == kPickupFire;
    if (respawnFrames <= 0 && !keptForNeed) return del_inst(self);
    pickup.hideTimer = keptForNeed ? kUntilOutOfFire : respawnFrames;
    showJar(self, pickup, kind, false);
}

}  // namespace

Instance* setUpJar(int index, InstanceCode code, float effectRadius, int respawnSeconds, Instance* carrier) {
    Instance* self = instanceAt(index);
    if (!self) return nullptr;
    self->destroyCode = pickupDestroyCode;
    self->code = code;
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Additive;
    self->alpha = 64;
    self->layer = kLayerBeforeFaded;
    // Negative times become 0 here; createFirePickup writes its own value afterwards.
    self->work[kRespawnFrames] = respawnSeconds > 0 ? respawnSeconds * kFramesPerSecond : 0;
    // Replaces the whole record, so the contents can only be stored once this function has
    // returned. The hide timer is not named here and keeps its default.
    record<Pickup>(self) = {.effectRadius = effectRadius, .carrierInst = carrier};
    return self;
}

void runJar(Instance* self, const JarKind& kind) {
    // The jar has been deleted when this is true, so it must not be touched again.
    if (removeIfTooEasy(self)) return;
    auto& pickup = record<Pickup>(self);
    if (pickup.hideTimer != 0) {
        const bool back = pickup.hideTimer > 0 ? countDownToReturn(self, pickup) : waitForEmptyStock(self, pickup);
        if (back) showJar(self, pickup, kind, true);
        // A jar that has just returned is not moved or tested until the next run.
        return;
    }
    // followCarrier comes first because it also moves the jar, which must happen even out of
    // sight. A carried jar skips the test for being watched.
    if (!followCarrier(self, pickup) && !isWatched(self)) return;
    kind.animate(self, pickup);
    if (heroTouchesJar(self)) collect(self, pickup, kind);
}

Instance* createContentModel(const Instance* jar, std::string_view name) {
    return instanceAt(init_inst(jar->pos, g_objTOC_findIndexForName(name), InstanceKind::Model, nullptr));
}

void showContentSprites(Pickup& pickup, bool shown) {
    // Serves kinds whose companion is a pool of sprites. The ice jar's companion is a model, so it
    // brings a function of its own.
    if (Instance* pool = pickup.companionInst) pool->drawCode = shown ? fastsprites_drawcode : nullptr;
}

bool removeIfTooEasy(Instance* self) {
    if (!HARD_DIFFICULTY || !(self->flags & kFlagEasyPickup)) return false;
    del_inst(self);
    return true;
}

bool countDownToReturn(Instance* self, Pickup& pickup) {
    // With the timer at 3, two runs return false and the third reaches 0 and returns true. runJar
    // calls this only with a positive timer.
    if (--pickup.hideTimer > 0) return false;
    playReturnSound(self);
    return true;
}

bool followCarrier(Instance* self, const Pickup& pickup) {
    const Instance* carrier = pickup.carrierInst;
    if (!carrier) return false;
    self->pos = carrier->pos;
    position_object(self);
    return true;
}

bool isWatched(const Instance* self) { return self->visible && self->camDist <= kWatchDistance; }

bool heroIsWithin(const Instance* self, float reach) {
    // The camera has to be near as well as the hero, and without a hero the answer is false.
    return self->camDist < kCollectDistance && dorrelInst && RwV3dDistance(dorrelInst->pos, self->pos) < reach;
}

bool heroTouchesJar(const Instance* self) { return heroIsWithin(self, kHeroReach + self->radius); }

void announcePickup(const Instance* self, PickupType type) {
    // The type is used as an index without a range check, so it must lie between kPickupFire and
    // kPickupFire + 7, and the table must keep the order of the types.
    const Hint& hint = kHints[type - kPickupFire];
    // A hint would spoil a race, so the crowd cheers instead.
    const bool racing = type == kPickupSpeed && level == kBigTopLevel && DORREL_IN_RING_QUEST;
    if (racing) init_SoundFXDelay(kBankSounds, kSoundApplause, self->pos, 282, 30, 1.0f, 100.0f);
    // During a race the hint is not marked as seen, so it is still given at a later pickup.
    if (racing || (dorrelStats.hintsSeen & hint.bit)) return chime(self, 1.5f);

    dorrelStats.hintsSeen |= hint.bit;
    if (hint.voice == kNoVoice) {
        chime(self, kHintRange);
    } else {
        init_SoundFXCount(kBankVoices, self->pos, hint.voice, kFlat, hint.voiceFrames, 10.0f, kHintRange);
    }
    createInfoSphere(hint.message, self->pos);
}

void splashPickup(const Instance* self) { splashPartCode(self->pos, 40, sprites[kSpriteSparkle], kSplashMixed); }

void addAmmo(int& stock, int pickups) {
    stock += pickups * PICK_GRAB;
    // The limit grows with the pickup as the gain does: with pickups at 2, twice PICK_GRAB is
    // added and the stock is held to twice PICK_MAX.
    if (stock > pickups * PICK_MAX) stock = pickups * PICK_MAX;
}

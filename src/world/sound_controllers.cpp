/*
 * Plays sounds through controllers, objects whose record describes a sound and whose update moves
 * it on by a frame. The init functions create such an object and return its slot, while the
 * instSetup functions turn an existing object into one that reads its settings from its script
 * words. The channel in use is kept in the object's sound3d, and samples are looked up through
 * bankSample. The repeating controller holds no channel itself but creates a counted one for each
 * playing.
 */
#include "world/sound_controllers.h"

#include <span>

#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "hero/hero.h"
#include "world/controller.h"

namespace {

// The creators fill this by position, so the order of the fields matters.
struct DelayedSound {
    int bank = 0;
    int id = 0;
    // Starts to count only when delayLeft has run out.
    int framesLeft = 0;
    int delayLeft = 0;
    float volume = 0.0f;
    float fadeOff = 0.0f;
};

struct RepeatingSound {
    int bank = 0;
    int id = 0;
    bool positional = false;
    int playFrames = 0;
    int waitBase = 0;
    int waitSpread = 0;
    float range = 0.0f;
    float volume = 0.0f;
    float fadeOff = 0.0f;
    // These last three are working state. They start from the fields above, so the creator passes
    // only the first nine values.
    int playCountdown = playFrames;
    int waitCountdown = waitBase;
    bool playDue = true;
};

struct LoopingSound {
    int id = 0;
    float range = 0.0f;
    float volume = 0.0f;
    float fadeOff = 0.0f;
};

struct TriggeredSound {
    // Cleared when the sound goes off, and set again once the camera is out of range.
    bool armed = true;
};

// Sounds that belong to the scene being played, and so keep the player's volume while dialogue ducks the rest.
struct Unducked {
    std::span<const int> sounds;
    std::span<const int> voices;
};

// clang-format off
constexpr int kUnduckedCountedSounds[] = {
    kSoundPickup, kSoundRockHit, kSoundShock, kSoundWhip, kSoundStoneSmash, kSoundDoorOpen, kSoundMetalDoorOpen,
    kSoundHatchOpen, kSoundSlidingDoor, kSoundPlatformStop, kSoundHydraulics, kSoundFlapOpen, kSoundJesterWand,
    kSoundGuardianWing1, kSoundGuardianWing2, kSoundPincer, kSoundMenuScroll, kSoundStoneDoorStop, kSoundReward,
    kSoundSparkle, kSoundRobotRightArm, kSoundRobotLeftArm, kSoundRobotRightLeg, kSoundRobotLeftLeg, kSoundRobotHead,
    kSoundDragonDoorOpen, kSoundMagicWand, kSoundVillainArrival,
};
constexpr int kUnduckedCountedVoices[] = {
    kVoiceHintIce, kVoiceHintFire, kVoiceHintLife, kVoiceHintDouble, kVoiceHintBounce, kVoiceHintHoming,
    kVoiceHintSpeed, kVoiceHintPower, kVoiceHintSpare, kVoiceWitchCry,
};
constexpr int kUnduckedDelayedSounds[] = {
    kSoundRockHit, kSoundWhip, kSoundStoneSmash, kSoundSlidingDoor, kSoundPuzzleSwitch, kSoundJesterWand,
    kSoundGuardianWing1, kSoundGuardianWing2, kSoundPincer, kSoundMenuScroll, kSoundReward, kSoundSparkle,
    kSoundDomeExplosion, kSoundDomeBreak, kSoundVillainRumble,
};
constexpr int kUnduckedDelayedVoices[] = {kVoiceWitchCry, kVoiceVorlakDie};
constexpr int kUnduckedPitchedSounds[] = {
    kSoundCannonFire, kSoundBurst, kSoundJesterBell, kSoundThunder1, kSoundThunder2, kSoundThunder3,
};
// clang-format on

constexpr Unducked kUnduckedCounted{kUnduckedCountedSounds, kUnduckedCountedVoices};
// The lists differ by controller: kSoundPickup keeps its volume when counted, but not when
// delayed.
constexpr Unducked kUnduckedDelayed{kUnduckedDelayedSounds, kUnduckedDelayedVoices};
constexpr Unducked kUnduckedPitched{kUnduckedPitchedSounds, {}};

// Sounds from any other bank, such as speech, get SOUND_VOLUME.
float effectVolume(const Unducked& unducked, int bank, int id) {
    if (bank != kBankSounds && bank != kBankVoices) return SOUND_VOLUME;
    for (int exempt : bank == kBankSounds ? unducked.sounds : unducked.voices) {
        if (exempt == id) return FX_ORIGINAL_VOLUME;
    }
    return SOUND_VOLUME;
}

std::span<const SoundSample> bankOf(int bank) {
    switch (bank) {
    case kBankSounds: return sounds;
    case kBankVoices: return voices;
    case kBankSpeech: return speech;
    // An unknown bank is empty, so bankSample falls back to its blank sample.
    default: return {};
    }
}

// Null means that the controller could not be created.
int slotOf(const Instance* self) { return self ? self->index : kNoSlot; }

// A negative channel means none. Starting a sound may fail, so updates test this before they touch
// the channel.
bool isSounding(const Instance* self) { return self->sound3d >= 0; }

void startSound(Instance* self, int bank, int id, float volume, float fadeOff) {
    self->sound3d = create3dSound(bankSample(bank, id), volume, fadeOff);
}

void stopSound(Instance* self) {
    if (isSounding(self)) destroy3dSound(self->sound3d);
    // Forgetting the channel keeps a second stop from destroying it again.
    self->sound3d = kNoChannel;
}

// With a delay of 2 and 3 frames, two calls only wait, the third starts the sound, and the fifth
// deletes the controller. The starting frame counts as one of the three. If no channel was to be
// had, the next frame tries again while the count runs on.
void updateDelayed(Instance* self, const Unducked& unducked) {
    auto& sound = record<DelayedSound>(self);
    if (sound.delayLeft > 0) {
        --sound.delayLeft;
        return;
    }
    if (isSounding(self)) {
        // The changed volume is meant for this one update, so it is scoped to the block.
        const ScopedSoundVolume volume(effectVolume(unducked, sound.bank, sound.id));
        update3dSound(self->sound3d, self->pos);
    } else {
        startSound(self, sound.bank, sound.id, sound.volume, sound.fadeOff);
    }
    if (--sound.framesLeft <= 0) del_inst(self);
}

}  // namespace

// Gives a valid reference for any bank and id, so callers need no check of their own. One out of
// range gets a blank sample.
const SoundSample& bankSample(int bank, int id) {
    static constexpr SoundSample kNeverLoaded;
    const std::span<const SoundSample> samples = bankOf(bank);
    return id >= 0 && id < std::ssize(samples) ? samples[id] : kNeverLoaded;
}

int naturalPitch(int bank, int id) { return bankSample(bank, id).pitch; }

// The sound starts at once, and the update only keeps it going and counts down.
int init_SoundFXCount(int bank, const RwV3d& pos, int id, bool positional, int frames, float volume, float fadeOff) {
    Instance* self = createController(pos, soundFXCountUpdate, CountedSound{positional, frames, bank, id});
    if (self) startSound(self, bank, id, volume, fadeOff);
    return slotOf(self);
}

void soundFXCountUpdate(Instance* self) {
    auto& sound = record<CountedSound>(self);
    if (isSounding(self)) {
        const ScopedSoundVolume volume(effectVolume(kUnduckedCounted, sound.bank, sound.id));
        if (sound.positional) {
            update3dSound(self->sound3d, self->pos);
        } else {
            updateSound(self->sound3d);
        }
    }
    // Counts even without a channel, so a sound that failed to start does not leave its controller
    // behind. A count of 0 or 1 ends in the first update.
    if (--sound.framesLeft <= 0) del_inst(self);
}

int init_SoundPitch(int bank, const RwV3d& pos, int id, int frames, int pitch, float volume, float fadeOff) {
    Instance* self = createController(pos, soundPitchUpdate, PitchedSound{frames, pitch, id, bank});
    if (self) startSound(self, bank, id, volume, fadeOff);
    return slotOf(self);
}

void soundPitchUpdate(Instance* self) {
    auto& sound = record<PitchedSound>(self);
    if (isSounding(self)) {
        const ScopedSoundVolume volume(effectVolume(kUnduckedPitched, sound.bank, sound.id));
        updateSoundPitch(self->sound3d, self->pos, sound.pitch);
    }
    if (--sound.framesLeft <= 0) {
        // The channel has to be stopped first, while the object still knows its number.
        stopSound(self);
        del_inst(self);
    }
}

// Nothing is heard yet: updateDelayed starts the sound, with a delay of 0 in the first update.
int init_SoundFXDelay(int bank, int id, const RwV3d& pos, int frames, int delay, float volume, float fadeOff) {
    return slotOf(createController(pos, soundFXDelayUpdate, DelayedSound{bank, id, frames, delay, volume, fadeOff}));
}

void soundFXDelayUpdate(Instance* self) { updateDelayed(self, kUnduckedDelayed); }

int init_VoiceFXDelay(int id, const RwV3d& pos, int frames, int delay, float volume, float fadeOff) {
    const DelayedSound sound{kBankVoices, id, frames, delay, volume, fadeOff};
    return slotOf(createController(pos, voiceFXDelayUpdate, sound));
}

// The empty lists mean that no voice played this way is exempt from ducking.
void voiceFXDelayUpdate(Instance* self) { updateDelayed(self, {}); }

int init_SoundFXTimer(int bank, const RwV3d& pos, int id, bool positional, int playFrames, int waitFrames,
                      int waitSpread, float range, float volume, float fadeOff) {
    const RepeatingSound sound{bank, id, positional, playFrames, waitFrames, waitSpread, range, volume, fadeOff};
    return slotOf(createController(pos, soundFXTimerUpdate, sound));
}

// With a wait of 60 and 30 play frames, the sound starts in frame 60, which is also the first of
// the 30. Frame 89 is the last and sets up the next wait. Out of range both countdowns stand
// still, and resume where they were.
void soundFXTimerUpdate(Instance* self) {
    auto& sound = record<RepeatingSound>(self);
    if (self->camDist >= sound.range) return;
    if (--sound.waitCountdown > 0) return;

    if (sound.playDue) {
        // Runs as a controller of its own, so it plays to its end even if the camera leaves the
        // range. playCountdown still has its full value here, as it is lowered only after this.
        init_SoundFXCount(sound.bank, self->pos, sound.id, sound.positional, sound.playCountdown, sound.volume,
                          sound.fadeOff);
        sound.playDue = false;
    }
    if (--sound.playCountdown > 0) return;

    // A result of zero or less makes the sound play again in the next frame within range.
    sound.waitCountdown = toInt(sound.waitBase + sound.waitSpread * randOnePMNew());
    sound.playCountdown = sound.playFrames;
    sound.playDue = true;
}

// The bank is ignored: soundFXUpdate takes the sample from kBankSounds.
int init_SoundFX(const RwV3d& pos, int id, int /*bank*/, float range, float volume, float fadeOff) {
    return slotOf(createController(pos, soundFXUpdate, LoopingSound{id, range, volume, fadeOff}));
}

void soundFXUpdate(Instance* self) {
    const auto& sound = record<LoopingSound>(self);
    // Gives the channel up while the camera is out of range. Exactly at the range the sound still
    // plays.
    if (self->camDist > sound.range) return stopSound(self);

    if (!isSounding(self)) startSound(self, kBankSounds, sound.id, sound.volume, sound.fadeOff);
    // Tested again because the start above may have failed. A new sound gets its first update in
    // the same frame.
    if (isSounding(self)) update3dSound(self->sound3d, self->pos);
}

void instSetup_torchSound(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = instSetup_torchSoundUpdate;
    // Must be cleared before the first update, which would otherwise take a leftover number for a
    // playing channel.
    self->sound3d = kNoChannel;
}

void instSetup_torchSoundUpdate(Instance* self) {
    const WorkWords& script = self->work;
    const int id = script[kScriptSoundIndex];
    if (self->camDist > script[kScriptSoundRange]) {
        stopSound(self);
    } else if (!isSounding(self)) {
        startSound(self, kBankSounds, id, script[kScriptSoundVolume], script[kScriptSoundFadeoff]);
    } else if (script[kScriptSoundPitch] == 0.0f) {
        update3dSound(self->sound3d, self->pos);
    } else {
        const float natural = naturalPitch(kBankSounds, id);
        // The script's pitch is a change relative to the natural one: 0.5 turns 20000 into 30000,
        // and -0.25 turns it into 15000.
        updateSoundPitch(self->sound3d, self->pos, toInt(natural * script[kScriptSoundPitch] + natural));
    }
}

void instSetup_posTriggerSound(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = instSetup_posTriggerSoundUpdate;
    self->flags |= kFlagSleepsWhenFar;
    record<TriggeredSound>(self).armed = true;
}

// Goes off once when the hero comes near, then stays silent until the camera has been out of
// range. With a range of 10 and a minimum range of 2, a hero at 1.5 sets it off, and it cannot
// sound again before the camera has been more than 10 away.
void instSetup_posTriggerSoundUpdate(Instance* self) {
    auto& trigger = record<TriggeredSound>(self);
    const WorkWords& script = self->work;
    if (self->camDist > script[kScriptSoundRange]) {
        trigger.armed = true;
        return;
    }
    // There may be no hero to measure from.
    if (!trigger.armed || !dorrelInst) return;
    if (RwV3dDistance(self->pos, dorrelInst->pos) >= script[kScriptSoundMinRange]) return;

    const int id = script[kScriptSoundIndex];
    const float variation = script[kScriptSoundVaryPitch] * randOnePMNew();
    // Here the script's pitch is a plain factor, unlike the torch's: 1.5 turns 20000 into 30000,
    // before the random variation is added.
    const int pitch = toInt(script[kScriptSoundPitch] * naturalPitch(kBankSounds, id) + variation);
    // Disarmed whether or not a controller can be created, so a failure is not retried in each
    // frame.
    trigger.armed = false;
    init_SoundPitch(kBankSounds, self->pos, id, script[kScriptSoundCount], pitch, script[kScriptSoundVolume],
                    script[kScriptSoundFadeoff]);
}

// Code-only objects that each keep one effect sounding, so that object code need not hold a channel itself.
// `volume` and `fadeOff` are those of create3dSound. Each creator returns the controller's slot, or kNoSlot.
#pragma once

#include "platform/engine/vector.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"

struct Instance;
struct SoundSample;

enum SoundBank : int { kBankSounds = 1, kBankVoices = 2, kBankSpeech = 3 };

// Values for `positional`.
inline constexpr bool kPositional = true;
inline constexpr bool kFlat = false;

// The sample in a bank's slot. For a bank or slot that does not exist, one that is never loaded.
const SoundSample& bankSample(int bank, int id);

// The pitch that plays it at its own rate.
int naturalPitch(int bank, int id);

// Plays for `frames` frames.
int init_SoundFXCount(int bank, const RwV3d& pos, int id, bool positional, int frames, float volume, float fadeOff);

// The same at a given pitch: not an offset, so add naturalPitch.
int init_SoundPitch(int bank, const RwV3d& pos, int id, int frames, int pitch, float volume, float fadeOff);

// Plays for `frames` frames after `delay` frames of silence. Mind the order of `id` and `pos`.
int init_SoundFXDelay(int bank, int id, const RwV3d& pos, int frames, int delay, float volume, float fadeOff);
int init_VoiceFXDelay(int id, const RwV3d& pos, int frames, int delay, float volume, float fadeOff);

// Plays again and again, `waitFrames` +- `waitSpread` apart, while the camera is within `range`.
int init_SoundFXTimer(int bank, const RwV3d& pos, int id, bool positional, int playFrames, int waitFrames,
                      int waitSpread, float range, float volume, float fadeOff);

// Loops while the camera is within `range`. The sample always comes from `sounds`.
int init_SoundFX(const RwV3d& pos, int id, int bank, float range, float volume, float fadeOff);

// The placed types "torchSound" (a loop) and "posTriggerSound" (once, as the hero passes), which take their settings
// from the script's sound commands.
void instSetup_torchSound(int slot);
void instSetup_posTriggerSound(int slot);

// The records of the two simplest controllers, for code that makes one by hand and starts `sound3d` itself.
struct CountedSound {
    bool positional = false;
    int framesLeft = 0;
    int bank = 0;
    int id = 0;
};

struct PitchedSound {
    int framesLeft = 0;
    int pitch = 0;
    int id = 0;
    int bank = 0;
};

void soundFXCountUpdate(Instance* self);
void soundPitchUpdate(Instance* self);
void soundFXDelayUpdate(Instance* self);
void voiceFXDelayUpdate(Instance* self);
void soundFXTimerUpdate(Instance* self);
void soundFXUpdate(Instance* self);
void instSetup_torchSoundUpdate(Instance* self);
void instSetup_posTriggerSoundUpdate(Instance* self);

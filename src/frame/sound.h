// Effect sounds: three banks of samples, played on 48 channels and placed in space relative to the main camera.
//
// A caller holds the channel that create3dSound gave it, refreshes it every frame (a sound is all but silent until its
// first refresh) and frees it when done: a sample that has run out keeps its channel. Every call ignores a channel
// that is out of range, kNoChannel included.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/vector.h"

struct Instance;

inline constexpr int kNoChannel = -1;
inline constexpr int kSoundChannels = 48;
inline constexpr int kFullLevel = 16383;  // levels, and the music's volume, are 0..kFullLevel

// A pitch of kUnitPitch plays kUnitPitchRate samples a second.
inline constexpr int kUnitPitch = 4096;
inline constexpr int kUnitPitchRate = 48000;

// What the decoder needs to start a sample, and to pick it up again at its loop point.
struct SampleCoding {
    std::array<std::int16_t, 16> coefficients{};
    std::uint16_t gain = 0;
    std::uint16_t predictorScale = 0;
    std::int16_t history1 = 0;
    std::int16_t history2 = 0;
    std::uint16_t loopPredictorScale = 0;
    std::int16_t loopHistory1 = 0;
    std::int16_t loopHistory2 = 0;
};

struct SoundSample {
    std::uint32_t audioAddress = 0;  // in audio memory; 0 while not loaded
    int pitch = 0;                   // the pitch value that plays it at its natural rate
    int length = 0;                  // in frames
    int loopStart = 0;               // this and the next two in nibbles from the start of the data
    int loopEnd = 0;
    int endOffset = 0;
    int rate = 0;  // in Hz
    SampleCoding adpcm;

    bool loops() const { return loopStart < loopEnd; }
};

// Filled for each level; a slot's number is that sound's id.
inline std::array<SoundSample, 512> sounds;
inline std::array<SoundSample, 256> voices;
inline std::array<SoundSample, 256> speech;

inline float SOUND_VOLUME = 0.8f;        // multiplied into every level; ducked under dialogue
inline float FX_ORIGINAL_VOLUME = 0.8f;  // what the player chose, and what ducking returns to
inline bool SOUND_STEREO = true;
inline bool SOUND_SURROUND = true;  // a sound then takes an even channel and the odd one after it
inline int MENU_SOUND_CHANNEL = kNoChannel;

// Puts another SOUND_VOLUME in force until the end of the scope: `ScopedSoundVolume full(FX_ORIGINAL_VOLUME);` keeps a
// sound clear of the ducking.
class ScopedSoundVolume {
public:
    explicit ScopedSoundVolume(float volume) : saved_(SOUND_VOLUME) { SOUND_VOLUME = volume; }
    ~ScopedSoundVolume() { SOUND_VOLUME = saved_; }
    ScopedSoundVolume(const ScopedSoundVolume&) = delete;
    ScopedSoundVolume& operator=(const ScopedSoundVolume&) = delete;

private:
    float saved_;
};

void InitSound();

// Loads `name`, with ".adc" for everything from its first dot, into audio memory. Returns its address, or 0.
std::uint32_t EELoadVAG2(std::string_view name, SoundSample& sample);

// Starts a sample, which must outlive the channel. It is at full level within fadeOff / 2 of the camera and at half
// level at fadeOff. Returns kNoChannel when the sample is not loaded or no channel can be had.
int create3dSound(const SoundSample& sample, float volume, float fadeOff);
void destroy3dSound(int channel);

// The same for whoever keeps the channel, who is left with none.
inline void stopChannel(int& channel) {
    destroy3dSound(channel);
    channel = kNoChannel;
}

// Refreshing a sound that has a position.
void update3dSound(int channel, const RwV3d& position);
void updateSoundPitch(int channel, const RwV3d& position, int pitch);
void updateSoundPitch2(int channel, const RwV3d& position, int pitch, float volumeFactor);

// Refreshing a sound that has none, at its own volume or at a new one.
void updateSound(int channel);
void updateSoundVol(int channel, float volume);

// Raw levels. On the odd channel of a surround pair, `left` is the rear level.
void SetVolume(int channel, int left, int right);
void SetVolumePitch(int channel, int left, int right, int pitch);

// Halts and resumes a sound where it is; the channel stays busy.
void StopSound(int channel);
void PlaySound(int channel);
void pauseAllSounds();
void unpauseAllSounds();

// Frees every channel and empties the three banks and audio memory.
void destroyAllSounds();

// Call every frame: keeps sounds[id] playing at the object, on its own channel, while the camera is within `range`.
void makeSound(Instance* object, int id, float range, float volume, float fadeOff);

// Plays sounds[id] for `frames` frames where the object is now, whatever becomes of the object.
void destroySoundDelay(Instance* object, int frames, int id, float volume, float fadeOff);

// Hooks for sound hardware that has a master volume or takes its commands in batches. This console's does not.
inline void StopAllSounds() {}
inline void setMasterVolume(int /*level*/) {}
inline void playSoundBatch() {}

/*
 * Works out the frame's sound in a fixed order: music and effects step towards a ducked or a full
 * volume, the pause screens silence the level, a requested menu sound starts, and the running one
 * is kept up and timed. updateFrameAudio has to run once a frame, because the steps and timers
 * count calls. The silence comes after the ducking, so that on a muting frame it replaces the
 * music volume just set.
 */
#include "frame/main/frame_audio.h"

#include <algorithm>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/music.h"
#include "frame/sound.h"
#include "frontend/screen_flags.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/cutscene/timeline.h"

namespace {

// ---- Ducking

constexpr int kDuckedFraction = 10;  // a tenth of the player's setting
constexpr int kMusicStep = 128;
constexpr float kEffectsStep = 0.02f;
constexpr int kIntroHoldFrames = 140;

int introHoldTimer = 0;  // the story text keeps its music, and so does the cutscene for a while after it
bool musicCutArmed = true;

bool shouldDuck() {
    const bool someoneTalks = !INFO_FLAG && (CHAR_FLAG || MENU_FLAG);
    const bool inCutscene = introHoldTimer == 0 && cinematic > 0.0f && !EXTRA_OPTION_MENU_FLAG && !INTRO_TEXT;
    return someoneTalks || inCutscene;
}

void changeMusicVolume(int volume) {
    MUSIC_VOLUME = volume;
    setBGMVolume(volume);
}

void duck() {
    if (PAUSE_FROM_DIALOG) {
        // The music is cut once, and MUSIC_VOLUME keeps its value for the steps that follow the
        // pause.
        if (musicCutArmed) setBGMVolume(0);
        musicCutArmed = false;
        return;
    }
    musicCutArmed = true;

    const int musicFloor = BGM_ORIGINAL_VOL / kDuckedFraction;
    // With a setting of 1000 the floor is 100, and the music takes eight frames to reach it: seven
    // steps to 104, then one cut short at 100.
    if (MUSIC_VOLUME > musicFloor) changeMusicVolume(std::max(MUSIC_VOLUME - kMusicStep, musicFloor));
    const float effectsFloor = FX_ORIGINAL_VOLUME / kDuckedFraction;
    if (SOUND_VOLUME > effectsFloor) SOUND_VOLUME = std::max(SOUND_VOLUME - kEffectsStep, effectsFloor);
}

void restore() {
    if (MUSIC_VOLUME < BGM_ORIGINAL_VOL) changeMusicVolume(std::min(MUSIC_VOLUME + kMusicStep, BGM_ORIGINAL_VOL));
    if (SOUND_VOLUME < FX_ORIGINAL_VOLUME) SOUND_VOLUME = std::min(SOUND_VOLUME + kEffectsStep, FX_ORIGINAL_VOLUME);
}

void updateDucking() {
    // Refilled while the text is up and counted down in the same frame, so a cutscene can duck
    // from the 139th frame after the text.
    if (INTRO_TEXT) introHoldTimer = kIntroHoldFrames;
    if (introHoldTimer > 0) --introHoldTimer;
    if (shouldDuck()) {
        duck();
    } else {
        restore();
    }
}

// ---- The menus' own sounds

// The title loads no effects bank, and keeps its few samples among the voices.
struct MenuSample {
    VoiceId onTitle;
    SoundId inLevel;

    int start(float volume) const {
        return create3dSound(level == kTitleLevel ? voices[onTitle] : sounds[inLevel], volume, 1.0f);
    }
};

constexpr float kMenuSoundVolume = 0.25f;

// In order of precedence.
constexpr struct {
    // A reference to the global flag, so startMenuSound can clear the request through this
    // constant table.
    bool& requested;
    MenuSample sample;
    int frames;
} kMenuSounds[] = {
    {PAD_EVENT_SCROLL, {kVoiceMenuScroll, kSoundMenuScroll}, 51},
    {PAD_EVENT_SELECT, {kVoiceMenuSelect, kSoundMenuSelect}, 78},
    {PAD_EVENT_CANCEL, {kVoiceMenuCancel, kSoundMenuCancel}, 60},
};

int menuSoundTimer = 0;

// One a frame; the other requests wait.
void startMenuSound() {
    for (const auto& sound : kMenuSounds) {
        if (!sound.requested) continue;
        sound.requested = false;
        stopChannel(MENU_SOUND_CHANNEL);
        MENU_SOUND_CHANNEL = sound.sample.start(kMenuSoundVolume);
        menuSoundTimer = sound.frames;
        return;
    }
}

void keepMenuSound() {
    if (MENU_SOUND_CHANNEL == kNoChannel) return;
    const ScopedSoundVolume neverDucked(FX_ORIGINAL_VOLUME);
    updateSound(MENU_SOUND_CHANNEL);
    // This also runs in the frame that started the sound, so 51 frames means that the 51st call
    // stops it.
    if (--menuSoundTimer <= 0) stopChannel(MENU_SOUND_CHANNEL);
}

// ---- Silence under the pause screens

constexpr int kMutePeriod = 8;  // frames
constexpr MenuSample kVolumeTest{kVoiceVolumeTest, kSoundWindLoop};

int volumeTestChannel = kNoChannel;  // plays while the cursor is on the effects slider

bool isPartOf(int channel, int sound) {
    // With surround on, a sound takes the next channel as well: sound 4 owns 4 and 5.
    return sound != kNoChannel && (channel == sound || (SOUND_SURROUND && channel == sound + 1));
}

void muteLevelSounds() {
    for (int channel = 0; channel < kSoundChannels; ++channel) {
        if (!isPartOf(channel, MENU_SOUND_CHANNEL) && !isPartOf(channel, volumeTestChannel)) SetVolume(channel, 0, 0);
    }
}

void updatePauseSilence() {
    const bool paused = PAUSE_MENU_FLAG || PAUSE_FROM_DIALOG || OPTION_MENU_FLAG;
    if (!paused || !inSoundMenu) {
        stopChannel(volumeTestChannel);
    } else if (volumeTestChannel == kNoChannel) {
        volumeTestChannel = kVolumeTest.start(1.0f);
    }
    if (!paused || framecnt % kMutePeriod != 0) return;

    updateSound(volumeTestChannel);
    muteLevelSounds();
    // In the music menu the music stays at its current volume, so a change made there can be
    // heard.
    if (level != kTitleLevel) setBGMVolume(inMusicMenu ? MUSIC_VOLUME : 0);
}

}  // namespace

void updateFrameAudio() {
    updateDucking();
    updatePauseSilence();
    startMenuSound();
    keepMenuSound();
    playSoundBatch();
}

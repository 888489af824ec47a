/*
 * Keeps up to three copies of a setting in step: the live value, the one a menu's toggle shows and
 * the committed default. Committing copies the live value to the other two, and reverting copies
 * the default back over them. The volumes are committed as slider positions, so a revert has to
 * work out the levels again.
 */
#include "frontend/settings.h"

#include "frame/music.h"
#include "frame/sound.h"

namespace {

constexpr int kMusicVolumePerStep = 80;

}  // namespace

// What each layout's buttons do is decided where they are read, so there is only the choice to keep.
void g_controlConfig_init() { g_controlConfig_setConfigType(kConfigStandard); }

void g_controlConfig_setConfigType(int config) { g_currentControlConfig = static_cast<std::uint8_t>(config); }

// The cast prevents an integer division: slider 160 of 200 gives 0.8.
void applySoundSlider() { SOUND_VOLUME = FX_ORIGINAL_VOLUME = static_cast<float>(spos_offset) / kSliderMax; }

// Slider 100 gives 8000, and the full 200 gives 16000.
void applyMusicSlider() { MUSIC_VOLUME = BGM_ORIGINAL_VOL = mpos_offset * kMusicVolumePerStep; }

void commitPlaySettings() {
    subtitlesIndex = defaultSubtitles = SUBTITLES;
    vibrationIndex = defaultVibration = RUMBLE_ON;
    defaultSoundVol = spos_offset;
    defaultBGMVol = mpos_offset;
}

void revertPlaySettings() {
    subtitlesIndex = SUBTITLES = defaultSubtitles;
    vibrationIndex = RUMBLE_ON = defaultVibration;
    spos_offset = defaultSoundVol;
    mpos_offset = defaultBGMVol;
    applySoundSlider();
    applyMusicSlider();
}

void commitAllSettings() {
    stereoIndex = defaultStereo = SOUND_STEREO;
    surroundIndex = defaultSurround = SOUND_SURROUND;
    difficultyIndex = defaultDifficulty = HARD_DIFFICULTY;
    commitPlaySettings();
}

void revertAllSettings() {
    stereoIndex = SOUND_STEREO = defaultStereo;
    surroundIndex = SOUND_SURROUND = defaultSurround;
    difficultyIndex = HARD_DIFFICULTY = defaultDifficulty;
    revertPlaySettings();
}

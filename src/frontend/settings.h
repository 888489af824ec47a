// The player's settings. They travel in the save record; rumble, stereo, surround and the volumes are the frame's.
#pragma once

#include <cstdint>

#include "frame/rumble.h"

inline bool SUBTITLES = true;
inline bool HARD_DIFFICULTY = false;

inline constexpr int kSliderMax = 200;
inline int spos_offset = 160;  // the effect volume's slider
inline int mpos_offset = 100;  // the music volume's slider

// The controller layouts, shown to the player as 1 to 3. The last plays like the first and comes only from a save.
enum ControlConfig : std::uint8_t {
    kConfigStandard,  // Y brakes, X boosts, Z talks
    kConfigLBoost,    // X brakes, L boosts, Y talks; the throttle is full before L clicks
    kConfigYBoost,    // X brakes, Y boosts, Z talks
    kConfigSpare,
    kConfigCount,
};
inline std::uint8_t g_currentControlConfig = kConfigStandard;

void g_controlConfig_init();
void g_controlConfig_setConfigType(int config);

// What the menus' toggles show.
inline bool stereoIndex = true;
inline bool surroundIndex = true;
inline bool subtitlesIndex = SUBTITLES;
inline bool vibrationIndex = RUMBLE_ON;
inline bool difficultyIndex = false;
inline int shownController = 1;  // 1 to 3

// The committed settings, which leaving a menu with B puts back.
inline bool defaultStereo = true;
inline bool defaultSurround = true;
inline bool defaultSubtitles = SUBTITLES;
inline bool defaultVibration = RUMBLE_ON;
inline bool defaultDifficulty = false;
inline int defaultSoundVol = spos_offset;
inline int defaultBGMVol = mpos_offset;
inline int defaultController = 1;

// Set the live and the chosen volume from the slider.
void applySoundSlider();
void applyMusicSlider();

// The settings that the pause menu offers: subtitles, both sliders and rumble.
void commitPlaySettings();
void revertPlaySettings();

// Those, and the ones that only the options screen offers: stereo, surround and difficulty.
void commitAllSettings();
void revertAllSettings();

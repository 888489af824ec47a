// Music: one track at a time, streamed from the disc and repeated until it is closed.
#pragma once

#include <string>
#include <string_view>

inline int MUSIC_VOLUME = 8000;      // 0..16383; ducked under dialogue
inline int BGM_ORIGINAL_VOL = 8000;  // what the player chose, and what ducking returns to

inline bool musicOpen = false;
inline bool musicPlaying = false;
inline std::string trackName;  // the disc path of the track last opened

bool ezBgmInit();

// Starts `path`, with ".ADP" for everything from its first dot, at full volume. Ignored while a track is open.
void openBGM(std::string_view path);
void closeBGM();

// 0..16383. Ignored unless a track is playing.
void setBGMVolume(int volume);

// Opens a track of the current level's music folder: at MUSIC_VOLUME, or silent for a controller to fade in.
void initBGM(std::string_view name);
void initBGMSilent(std::string_view name);

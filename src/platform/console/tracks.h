// Music streamed from the disc: a queue of ".ADP" tracks, 48000 stereo pairs a second.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/dvd.h"

enum class DTKState { Stop = 0, Run = 1, Pause = 2, Busy = 3 };
enum class DTKRepeat { Off = 0, All = 1, Current = 2 };

// What a track's callback may ask to be told.
enum DTKEvent : std::uint32_t { kDTKTrackQueued = 0x1, kDTKTrackEnded = 0x2 };

using DTKCallback = void (*)(std::uint32_t event);
using DTKFlushCallback = void (*)();

// The caller's, and in use until the track leaves the queue.
struct DTKTrack {
    std::string path;
    DVDFileInfo file;
    std::uint32_t eventMask = 0;
    DTKCallback callback = nullptr;
};

void DTKInit();

// False, with a line on standard error, when the disc has no such track.
bool DTKQueueTrack(std::string_view path, DTKTrack& track, std::uint32_t eventMask, DTKCallback callback);
DTKTrack* DTKGetCurrentTrack();

// Empties the queue and stops. The callback has run by the time this returns.
void DTKFlushTracks(DTKFlushCallback callback);

// Changes take no time, so the state never reads Busy. Stop goes back to the start of the track.
void DTKSetState(DTKState state);
DTKState DTKGetState();

void DTKSetRepeatMode(DTKRepeat mode);

struct DTKVolume {
    int left = 0;
    int right = 0;
};

void DTKSetVolume(int left, int right);  // 0..255
DTKVolume DTKGetVolume();

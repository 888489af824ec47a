/*
 * Streams one background track at a time from the disc through the DTK library. Opening queues the
 * track, sets it to repeat and runs it; closing stops it and flushes the queue. The musicOpen and
 * musicPlaying flags guard the calls, so a second open does nothing until the first track is
 * closed.
 */
#include "frame/music.h"

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "platform/console/audio_interface.h"
#include "platform/console/tracks.h"

namespace {

constexpr int kLastLevelOfFirstFolder = 8;
constexpr int kFullStreamVolume = 255;
constexpr int kVolumePerStreamStep = 64;

DTKTrack trackInfo;
bool flush_flag = false;

void waitWhileBusy() {
    while (DTKGetState() == DTKState::Busy) continue;
}

void setStreamState(DTKState state) {
    if (!DTKGetCurrentTrack()) return;
    waitWhileBusy();
    DTKSetState(state);
}

void flushTracks() {
    // Cleared before the request, since the callback may come before the call returns.
    flush_flag = false;
    waitWhileBusy();
    DTKFlushTracks([] { flush_flag = true; });
    while (!flush_flag) continue;
}

void openLevelTrack(std::string_view name, int volume) {
    // Level 8 still reads from models/music, level 9 from models/music2.
    const char* folder = level <= kLastLevelOfFirstFolder ? "music" : "music2";
    openBGM(formatText("models/%s/%s.wav", folder, upperCase(name).c_str()));
    // Must follow openBGM, which sets full volume; before that, setBGMVolume would ignore the
    // call.
    setBGMVolume(volume);
}

}  // namespace

bool ezBgmInit() {
    AIInit();
    DTKInit();
    return true;
}

void openBGM(std::string_view path) {
    if (musicOpen) return;
    trackName = withEnding(path, ".ADP");
    DTKQueueTrack(trackName, trackInfo, 0, nullptr);
    DTKSetRepeatMode(DTKRepeat::Current);
    DTKSetVolume(kFullStreamVolume, kFullStreamVolume);
    setStreamState(DTKState::Run);
    musicOpen = musicPlaying = true;
}

void closeBGM() {
    if (!musicOpen) return;
    setStreamState(DTKState::Stop);
    if (DTKGetCurrentTrack()) flushTracks();
    musicOpen = musicPlaying = false;
}

void setBGMVolume(int volume) {
    if (!musicOpen || !musicPlaying) return;
    // The remainder is dropped: 200 gives 3, and anything below 64 gives silence.
    const int streamVolume = clampTo(volume, 0, kFullLevel) / kVolumePerStreamStep;
    DTKSetVolume(streamVolume, streamVolume);
}

void initBGM(std::string_view name) { openLevelTrack(name, MUSIC_VOLUME); }

// The track runs unheard, so a later setBGMVolume can bring it up without opening it again.
void initBGMSilent(std::string_view name) { openLevelTrack(name, 0); }

// Attract mode: a level played from a recording of the controller. The random tables and the clocks are restarted, so
// the level meets the recorded input exactly as it did when the recording was made.
#pragma once

#include <string>
#include <string_view>

struct PADStatus;
struct padDataStruct;

enum class DemoPlayState { NoBuffer = 0, Ready = 1, Playing = 6, Ended = 7 };

struct DemoState {
    PADStatus* padData = nullptr;  // one status a frame
    PADStatus* padDataEnd = nullptr;
    PADStatus* playCursor = nullptr;
    std::string caption;  // drawn over the picture while not empty
    std::string directory;
    int frameCount = 0;
    DemoPlayState playState = DemoPlayState::NoBuffer;
    int demoLevel = 0;
    bool playRequest = false;   // start at the next level switch
    bool playFinished = false;  // the recording ran out; the render pass returns to the title
    bool savedRumble = false;   // the player's RUMBLE_ON, which is off while a demo runs
    void (*padHook)(PADStatus& status) = nullptr;
};
inline DemoState demo;

// Makes room for recordings of up to `seconds`. Every demo lasts that long.
bool demoInit(int seconds);
void demoSetDirectory(std::string_view directory);

// How many recordings the archive holds of a level.
int demoGetNumFiles(int demoLevel);

// Arms playback for the next level switch.
void demoSetPlay();

// Called by the level switch. True when one of the level's recordings has started to play.
bool demoStart(int demoLevel, padDataStruct* record);

// The pad hook: replaces `status` with the next recorded one.
void demoPadPlay(PADStatus& status);

void demoQuit();

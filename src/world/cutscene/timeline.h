// The one timeline on which all of a level's cutscenes lie end to end. Its act script names them with labels and says
// what happens when; objects with keyframes (keyframes.h) follow its time. Times are in seconds.
#pragma once

#include <string_view>

#include "script/reader.h"

struct Instance;

struct GlobalTomAnim {
    // The span of the act script's times, always including 0.
    float minTime = 0.0f;
    float maxTime = 0.0f;

    float curTime = 0.0f;
    float delayTime = 0.0f;  // runs instead of curTime during an "act_delay:"
    float glideTime = 0.0f;  // of the last camera cut
    float prepTime = 0.0f;   // what is left of the lead-in, in which objects glide to their first poses

    // The playing label: its lead-in runs from labelTime to startTime.
    float labelTime = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;

    bool paused = true;
    float speed = 0.0f;  // below 0 runs backward

    CParsedScript actScript;
    int actLine = 0;  // the next to run

    bool debugDisplay = false;
    bool waiting = false;  // held at the label's end, or at an "act_wait_forever:"
    bool delaying = false;
    int seekFrames = 0;          // while above 0, the channels look for their first elements again
    bool inputUnlocked = false;  // the scene has said what it had to: the player may move on
};
inline GlobalTomAnim g_tomAnim;

// -1 outside cutscenes. During one it is the height of the letterbox, growing from 0 to 45.
inline constexpr float kNoCinematic = -1.0f;
inline float cinematic = kNoCinematic;

// The cue that "act_set_var:" last gave the level's objects.
inline int g_setMe = 0;

// Once a frame, before the objects.
void tomAnim_update();

// Plays from a label, whatever its case; first fading to black if the label asks for it.
void globalTomAnim_playLabel(std::string_view label);

// Goes to a label without starting; an unknown one changes nothing. A label that lacks a begin line has no lead-in, and
// one that lacks an end line runs to the end of the script.
void globalTomAnim_setupForLabel(std::string_view label);

// For a fade to black: plays the label that the fade object holds in this record.
struct PendingLabel {
    std::string name;
};
void playLabel_blackCallback(Instance* fade);

// Transport. Stopping rewinds, ends the letterbox and gives the view back to the game camera.
void globalTomAnim_play();
void globalTomAnim_pause();
void globalTomAnim_stop();
void globalTomAnim_restart();
void globalTomAnim_rew();
void globalTomAnim_fwd();

// Runs the act lines that are due. False once it has run off either end of the script.
bool globalTomAnim_exeActScript();

// For the act commands.
bool globalTomAnim_yourTimeHasCome(float time);
void setStartDelay(float time);
void setEndDelay(float time);
void setWaitForever();
void setEndPlayback();
inline void setBeginPlayback() {}
inline void setLabelName(std::string_view /*name*/) {}

// An empty path does nothing.
void globalTomAnim_loadActScript(std::string_view path);

// For animators: throws away all keyframes and script cameras, and reads them and the act script again.
void globalTomAnim_loadAnimScripts(std::string_view placementPath, std::string_view actPath);

void globalTomAnim_init();
void globalTomAnim_clear();
void globalTomAnim_release();
void globalTomAnim_releaseActScript();
void globalTomAnim_releaseAnimScripts();

void tomAnim_togDebubDisplay();
void tomAnim_setDebubDisplay(bool on);

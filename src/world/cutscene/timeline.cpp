/*
 * Keeps the cutscene clock and runs the act script against it. Playing a label, at once or when a
 * fade has reached black, sets the label's span in g_tomAnim and starts the clock. Each frame
 * tomAnim_update advances the lead-in, the delay or the present time; the animated objects then
 * call globalTomAnim_exeActScript, which runs lines from actLine on until one is not due. Loading
 * a script measures its span and leaves the timeline rewound and paused.
 */
#include "world/cutscene/timeline.h"

#include <charconv>

#include "frame/clock.h"
#include "frame/text.h"
#include "hero/hero.h"
#include "script/commands/dispatcher.h"
#include "script/generic/screen_fade.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/keyframes.h"

namespace {

constexpr int kNoLine = -1;
// A label may start while the objects are being updated, and tomAnim_update takes one off before
// the next pass. With 1, objects already updated in that frame would never see a count above 0.
constexpr int kSeekFrames = 2;
constexpr int kFadeHoldFrames = 2;
constexpr float kWindFactor = 1.5f;

// An act line is its command and its time; a label goes on with its name and, if it fades, the two lengths.
enum ActToken { kTokenCommand, kTokenTime, kTokenLabel, kTokenFadeOut, kTokenFadeIn };

CpsLine& actLine(int index) { return g_tomAnim.actScript.lines[index]; }
int actLineCount() { return g_tomAnim.actScript.numLines(); }
float timeOfLine(int index) { return tokenToFloat(actLine(index).token(kTokenTime)); }
bool isInsideScript() { return g_tomAnim.actLine >= 0 && g_tomAnim.actLine < actLineCount(); }

// `lastNeeded` is the highest token the caller will read, so a shorter line does not match. The
// command is compared exactly, which relies on the lowercasing done on loading.
bool isCommand(const CpsLine& line, std::string_view command, ActToken lastNeeded = kTokenTime) {
    return line.numTokens() > lastNeeded && line.token(kTokenCommand) == command;
}

template <typename Test>
int findLine(int from, Test test) {
    for (int i = from; i < actLineCount(); ++i) {
        if (test(actLine(i))) return i;
    }
    return kNoLine;
}

int findLabel(std::string_view label, ActToken lastNeeded) {
    return findLine(0, [&](const CpsLine& line) {
        return isCommand(line, "act_label:", lastNeeded) && equalsIgnoringCase(line.token(kTokenLabel), label);
    });
}

// A fade's length may also be written in hexadecimal or octal.
int fadeFrames(const CpsLine& line, ActToken which) {
    std::string_view text = line.token(which);
    // "30", "0x1E" and "036" all give 30. from_chars takes no "0x", so the prefix is cut off; text
    // it cannot read leaves 0, which means no fade.
    if (!text.starts_with('0')) return tokenToInt(text);

    const bool hexadecimal = text.size() > 1 && lowerCase(text[1]) == 'x';
    if (hexadecimal) text.remove_prefix(2);
    int frames = 0;
    std::from_chars(text.data(), text.data() + text.size(), frames, hexadecimal ? 16 : 8);
    return frames;
}

void startLabel(std::string_view label) {
    // Setting up leaves `paused` and `waiting` as they were; globalTomAnim_play clears them.
    globalTomAnim_setupForLabel(label);
    globalTomAnim_play();
    // A label may start in the middle of an "act_delay:". Left set, the delay would hold the new scene's time still
    // while only the old delay's clock ran on.
    g_tomAnim.delaying = false;
    // A letterbox already open keeps its height when one label follows another.
    if (cinematic < 0.0f) cinematic = 0.0f;
    if (dorrelInst) dorrelInst->flags &= ~kHeroFlagComet;
}

void resetPlayback() {
    globalTomAnim_restart();
    g_tomAnim.paused = true;
    g_tomAnim.speed = 0.0f;
    // A stop during an "act_delay:" ends the delay too. A new label would end it anyway, but a stopped timeline that
    // the pause control sets going again would otherwise run its act lines by the old delay's clock.
    g_tomAnim.delaying = false;
    releaseScriptCameras();
    cinematic = kNoCinematic;
}

void advanceLeadIn(float step) {
    g_tomAnim.prepTime -= step;
    // Derived from what is left, so the two cannot drift apart. With a label at 8 and a start at
    // 10, 1.5 s left puts the time at 8.5. A step that overshoots to -0.1 gives 10.1, so prepTime
    // is cleared only afterward.
    g_tomAnim.curTime = g_tomAnim.startTime - g_tomAnim.prepTime;
    if (g_tomAnim.prepTime <= 0.0f) g_tomAnim.prepTime = 0.0f;
}

// At either end of the script the timeline turns round.
void keepWithinScript() {
    if (g_tomAnim.curTime > g_tomAnim.maxTime) {
        g_tomAnim.curTime = g_tomAnim.maxTime;
        g_tomAnim.actLine = actLineCount() - 1;
        g_tomAnim.speed = -1.0f;
    } else if (g_tomAnim.curTime < g_tomAnim.minTime) {
        globalTomAnim_restart();
        g_tomAnim.speed = 1.0f;
    }
}

// Assigns endTime itself, which is what lets tomAnim_update test for the end with ==. There is no
// lower bound, so rewinding can leave the label.
void keepWithinLabel() {
    if (g_tomAnim.curTime > g_tomAnim.endTime) g_tomAnim.curTime = g_tomAnim.endTime;
}

// False when the line's time has not come.
bool runActLine() {
    // A command that does not write to `done` counts as run. One that sets it to 0 stops the loop,
    // and its line is tried again on the next call.
    int done = 1;
    cmd_funct_executeScriptCommand(actLine(g_tomAnim.actLine), done);
    return done != 0;
}

// Going backward, a line takes effect again once the time has dropped below that of the line after it.
bool runActLineBackward() {
    // The last line has no line after it to compare with, so it is stepped over. With lines at 0,
    // 4 and 9, the one at 4 runs once the time is below 9. A script of one line ends up at -1,
    // outside it.
    if (g_tomAnim.actLine + 1 >= actLineCount()) --g_tomAnim.actLine;
    return isInsideScript() && g_tomAnim.curTime < timeOfLine(g_tomAnim.actLine + 1) && runActLine();
}

void measureActScript() {
    if (actLineCount() == 0) return;
    g_tomAnim.minTime = 0.0f;
    g_tomAnim.maxTime = 0.0f;
    for (int i = 0; i < actLineCount(); ++i) {
        const float time = timeOfLine(i);
        if (time < g_tomAnim.minTime) g_tomAnim.minTime = time;
        if (time > g_tomAnim.maxTime) g_tomAnim.maxTime = time;
    }
}

}  // namespace

void tomAnim_update() {
    if (g_tomAnim.curTime == g_tomAnim.endTime) g_tomAnim.waiting = true;
    if (g_tomAnim.paused) return;
    if (g_tomAnim.seekFrames > 0) --g_tomAnim.seekFrames;

    if (!g_tomAnim.waiting) {
        const float step = secondsPassed * g_tomAnim.speed;
        // Only the delay's clock runs; curTime keeps its value and the poses hold.
        if (g_tomAnim.delaying) {
            g_tomAnim.delayTime += step;
            return;
        }
        if (g_tomAnim.prepTime > 0.0f) {
            advanceLeadIn(step);
        } else {
            g_tomAnim.curTime += step;
        }
    }
    keepWithinLabel();
    keepWithinScript();
}

bool globalTomAnim_exeActScript() {
    // The direction is fixed for the whole call, even if a command changes the speed. The next two
    // lines bring back an actLine that ran off one end when the timeline now moves the other way.
    const bool forward = g_tomAnim.speed >= 0.0f;
    if (forward && g_tomAnim.actLine < 0) g_tomAnim.actLine = 0;
    if (!forward && g_tomAnim.actLine >= actLineCount()) g_tomAnim.actLine = actLineCount() - 1;

    while (isInsideScript() && (forward ? runActLine() : runActLineBackward())) g_tomAnim.actLine += forward ? 1 : -1;
    return isInsideScript();
}

bool globalTomAnim_yourTimeHasCome(float time) {
    // A line timed after the label's end therefore never falls due while that label plays, even by
    // a delay's clock.
    keepWithinLabel();
    return time <= g_tomAnim.curTime;
}

void globalTomAnim_setupForLabel(std::string_view label) {
    const int labelLine = findLabel(label, kTokenLabel);
    if (labelLine == kNoLine) return;

    // The search takes the first begin line at or after the label, then the first end line at or
    // after that. With 8, 10 and 25 the lead-in lasts 2 s and play runs to 25. Falling back to the
    // label's own line makes prepTime 0.
    int beginLine = findLine(labelLine, [](const CpsLine& line) { return isCommand(line, "act_begin_playback:"); });
    if (beginLine == kNoLine) beginLine = labelLine;
    const int endLine = findLine(beginLine, [](const CpsLine& line) {
        return isCommand(line, "act_end_playback:") || isCommand(line, "act_wait_forever:");
    });

    g_tomAnim.actLine = labelLine;
    g_tomAnim.labelTime = timeOfLine(labelLine);
    g_tomAnim.curTime = g_tomAnim.labelTime;
    g_tomAnim.startTime = timeOfLine(beginLine);
    g_tomAnim.prepTime = g_tomAnim.startTime - g_tomAnim.labelTime;
    g_tomAnim.endTime = endLine != kNoLine ? timeOfLine(endLine) : g_tomAnim.maxTime;
    g_tomAnim.seekFrames = kSeekFrames;
}

void globalTomAnim_playLabel(std::string_view label) {
    // Only a label line with both fade lengths is found here; otherwise the label starts at once.
    const int line = findLabel(label, kTokenFadeIn);
    const int fadeOut = line != kNoLine ? fadeFrames(actLine(line), kTokenFadeOut) : 0;
    if (fadeOut == 0) return startLabel(label);

    const int fadeIn = fadeFrames(actLine(line), kTokenFadeIn);
    // The record holds its own copy of the name, since the caller's view may be gone when the
    // screen is black.
    if (Instance* fade = fadeToBlackInst_create(fadeOut, kFadeHoldFrames, fadeIn, playLabel_blackCallback)) {
        record<PendingLabel>(fade).name = label;
    }
}

void playLabel_blackCallback(Instance* fade) { startLabel(record<PendingLabel>(fade).name); }

void globalTomAnim_play() {
    g_tomAnim.paused = false;
    g_tomAnim.speed = 1.0f;
    g_tomAnim.waiting = false;
    g_tomAnim.inputUnlocked = false;
}

void globalTomAnim_pause() { g_tomAnim.paused = !g_tomAnim.paused; }

void globalTomAnim_stop() { resetPlayback(); }

void globalTomAnim_restart() {
    g_tomAnim.curTime = g_tomAnim.minTime;
    g_tomAnim.actLine = 0;
}

// From 1, repeated calls give -1, -1.5, -2.25. A stopped timeline stays at 0, here and in
// globalTomAnim_fwd.
void globalTomAnim_rew() { g_tomAnim.speed = g_tomAnim.speed > 0.0f ? -1.0f : g_tomAnim.speed * kWindFactor; }

void globalTomAnim_fwd() { g_tomAnim.speed = g_tomAnim.speed < 0.0f ? 1.0f : g_tomAnim.speed * kWindFactor; }

void setStartDelay(float time) {
    // A repeated call during the delay would otherwise set its clock back to the beginning.
    if (g_tomAnim.delaying) return;
    g_tomAnim.curTime = time;
    g_tomAnim.delayTime = time;
    g_tomAnim.delaying = true;
}

void setEndDelay(float time) {
    g_tomAnim.delaying = false;
    g_tomAnim.curTime = time;
}

void setWaitForever() { g_tomAnim.waiting = true; }

void setEndPlayback() { resetPlayback(); }

void globalTomAnim_loadActScript(std::string_view path) {
    if (path.empty()) return;
    globalTomAnim_releaseActScript();
    CParsedScript_loadScriptFromFile(g_tomAnim.actScript, path);
    CParsedScript_makeCommandsLowercase(g_tomAnim.actScript);
    // Must come before resetPlayback, which rewinds to the minTime found here.
    measureActScript();
    resetPlayback();
}

void globalTomAnim_loadAnimScripts(std::string_view placementPath, std::string_view actPath) {
    globalTomAnim_release();
    CParsedScript_load_exe_release(placementPath);
    globalTomAnim_loadActScript(actPath);
}

void globalTomAnim_init() { globalTomAnim_clear(); }

void globalTomAnim_clear() {
    // The one field that outlives the reset; the act script is emptied with the rest.
    const bool inputUnlocked = g_tomAnim.inputUnlocked;
    g_tomAnim = {};
    g_tomAnim.inputUnlocked = inputUnlocked;
}

void globalTomAnim_release() {
    for (Instance* object : listedObjects()) {
        tomAnim_destroy(object);
        if (object->code == camRot_update) del_inst(object);
    }
    globalTomAnim_clear();
}

void globalTomAnim_releaseActScript() { CParsedScript_releaseAllLines(g_tomAnim.actScript); }

void globalTomAnim_releaseAnimScripts() { globalTomAnim_release(); }

void tomAnim_togDebubDisplay() { g_tomAnim.debugDisplay = !g_tomAnim.debugDisplay; }

void tomAnim_setDebubDisplay(bool on) { g_tomAnim.debugDisplay = on; }

// The timed actions of a level's cutscenes. The timeline offers a line again and again until the context word says
// that it is done.
#include "script/commands/command_table.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"

namespace {

// Takes the line's time and, once it has come, the action, which says whether the line is done.
template <bool (*Action)(Command&, float time)>
void whenDue(Command& command) {
    const float time = command.popFloat();
    command.ctx = !g_tomAnim.paused && globalTomAnim_yourTimeHasCome(time) && Action(command, time);
}

template <void (*Control)()>
bool thenGoOn(Command&, float) {
    Control();
    return true;
}

template <void (*Control)()>
bool thenStay(Command&, float) {
    Control();
    return false;
}

bool scriptExe_actWaitForNothing(Command&, float) { return true; }

bool scriptExe_actUnlockInput(Command&, float) {
    g_tomAnim.inputUnlocked = true;
    return true;
}

bool scriptExe_actLabel(Command& command, float) {
    setLabelName(command.popString());
    return true;
}

// Without a glide time it is a hard cut.
bool scriptExe_actCamCut(Command& command, float) {
    const std::string_view camera = command.popString();
    setActiveCameraName(camera, command.argsLeft() > 0 ? command.popFloat() : 0.0f);
    return true;
}

bool scriptExe_actDelay(Command& command, float time) {
    setStartDelay(time);
    if (time + command.popFloat() > g_tomAnim.delayTime) return false;
    setEndDelay(time);
    return true;
}

// It has no time of its own: it acts as soon as the line before it is done.
void setVariable(Command& command) { g_setMe = command.popInt(); }

}  // namespace

CommandTable actCommands() {
    return {
        {"act_nothing:", Needs::Nothing, exactly(1), whenDue<scriptExe_actWaitForNothing>},
        {"act_play:", Needs::Nothing, exactly(1), whenDue<thenGoOn<globalTomAnim_play>>},
        {"act_pause:", Needs::Nothing, exactly(1), whenDue<thenGoOn<globalTomAnim_pause>>},
        {"act_stop:", Needs::Nothing, exactly(1), whenDue<thenGoOn<globalTomAnim_stop>>},
        {"act_ff:", Needs::Nothing, exactly(1), whenDue<thenGoOn<globalTomAnim_fwd>>},
        {"act_rew:", Needs::Nothing, exactly(1), whenDue<thenGoOn<globalTomAnim_rew>>},
        {"act_restart:", Needs::Nothing, exactly(1), whenDue<thenStay<globalTomAnim_restart>>},
        {"act_wait_forever:", Needs::Nothing, exactly(1), whenDue<thenStay<setWaitForever>>},
        {"act_begin_playback:", Needs::Nothing, exactly(1), whenDue<thenGoOn<setBeginPlayback>>},
        {"act_end_playback:", Needs::Nothing, exactly(1), whenDue<thenGoOn<setEndPlayback>>},
        {"act_unlock_input:", Needs::Nothing, exactly(1), whenDue<scriptExe_actUnlockInput>},
        {"act_label:", Needs::Nothing, atLeast(2), whenDue<scriptExe_actLabel>},
        {"act_cam_cut:", Needs::Nothing, atLeast(2), whenDue<scriptExe_actCamCut>},
        {"act_delay:", Needs::Nothing, exactly(2), whenDue<scriptExe_actDelay>},
        {"act_set_var:", Needs::Nothing, exactly(1), setVariable},
    };
}

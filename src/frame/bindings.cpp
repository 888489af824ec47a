/*
 * Turns the pad's state into calls of bound actions. g_padCB_TOC_init copies the rows into the
 * shared table; after that, g_padCB_TOC_exePadConfig goes through the inputs, fills one message
 * for each from its button bits or stick axis, and calls the row whose number the config holds for
 * that slot. Two of the rows replace g_playerD1PadConfig itself, and so change what the inputs do.
 */
#include "frame/bindings.h"

#include <algorithm>

#include "frame/debug_text.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr int kFullPressure = 255;

// ---- The rows

void padCB_dummy(const padCBMessage&, int, const padCBEntry&) {}

// printfScreen has an empty body, so a bound input shows nothing on the screen.
void padCB_debug(const padCBMessage& message, int, const padCBEntry&) {
    const auto truth = [](bool value) { return value ? "TRUE" : "false"; };
    printfScreen(20, 20, "m_bButtonPressed: %s", truth(message.m_bButtonPressed));
    printfScreen(20, 40, "m_bButtonDownEdge: %s", truth(message.m_bButtonDownEdge));
    printfScreen(20, 60, "m_bButtonUpEdge: %s", truth(message.m_bButtonUpEdge));
    printfScreen(20, 80, "m_iPressure: %i", message.m_iPressure);
}

// The action is a template argument, so each use becomes a plain function with the callback
// signature, fit for the constant table below. Holding a button runs the action once, but a stick
// bound to such a row repeats it every frame while it leans.
template <void (*action)()>
void onDownEdge(const padCBMessage& message, int, const padCBEntry&) {
    if (message.m_bButtonDownEdge) action();
}

void playTestCutscene() {
    constexpr std::string_view kActScript = "scriptC/testanim/anim01.act";
    globalTomAnim_loadAnimScripts("scriptC/testanim/anim01.tom", kActScript);
    globalTomAnim_loadActScript(kActScript);
    globalTomAnim_playLabel("mid");
    tomAnim_setDebubDisplay(true);
}

void stopTestCutscene() {
    globalTomAnim_stop();
    globalTomAnim_releaseAnimScripts();
}

// Copies the whole config. If the dispatch loop is walking g_playerD1PadConfig at that moment, the
// slots after this one already use the new rows in the same frame.
void useDebugControls() { g_playerD1PadConfig = g_dbTomAnimPadConfig; }
void useDefaultControls() { g_playerD1PadConfig = g_preDbTomAnimPadConfig; }
void resetZoom() { g_fovAdj = 0.0f; }

// The change for one frame, 0 to 0.01 in proportion to the pressure: 51 of 255 gives 0.002, and
// sixty frames at full pressure add up to 0.6. The pressed test matters, because the message for a
// release can still carry full pressure.
float zoomStep(const padCBMessage& message) {
    return message.m_bButtonPressed ? 0.01f * static_cast<float>(message.m_iPressure) / kFullPressure : 0.0f;
}

void padCB_tomcam_zoom_in(const padCBMessage& message, int, const padCBEntry&) { g_fovAdj -= zoomStep(message); }
void padCB_tomcam_zoom_out(const padCBMessage& message, int, const padCBEntry&) { g_fovAdj += zoomStep(message); }

constexpr auto padCB_DebugTextToggle = onDownEdge<dbprintf_showHideToggle>;
constexpr auto padCB_tomanim_pause = onDownEdge<globalTomAnim_pause>;
constexpr auto padCB_tomanim_play = onDownEdge<playTestCutscene>;
constexpr auto padCB_tomanim_stop = onDownEdge<stopTestCutscene>;
constexpr auto padCB_tomanim_ff = onDownEdge<globalTomAnim_fwd>;
constexpr auto padCB_tomanim_rew = onDownEdge<globalTomAnim_rew>;
constexpr auto padCB_tomanim_tog_display = onDownEdge<tomAnim_togDebubDisplay>;
constexpr auto padCB_set_tomanim_controls = onDownEdge<useDebugControls>;
constexpr auto padCB_unset_tomanim_controls = onDownEdge<useDefaultControls>;
constexpr auto padCB_tomcam_zoom_reset = onDownEdge<resetZoom>;

// A config stores a row by its position here, so 4 plays the test cutscene. Inserting or moving a
// row changes the meaning of every config that names a later one; new rows belong at the end, up
// to the table's 50.
constexpr padCBEntry kRows[] = {
    {"", padCB_dummy},
    {"Print Pad Info", padCB_debug},
    {"Toggle Debug Text", padCB_DebugTextToggle},
    {"pause tom animation", padCB_tomanim_pause},
    {"play tom animation", padCB_tomanim_play},
    {"stop tom animation", padCB_tomanim_stop},
    {"fast forward tom animation", padCB_tomanim_ff},
    {"rewind tom animation", padCB_tomanim_rew},
    {"toggle tom animation display", padCB_tomanim_tog_display},
    {"set control callbacks for tomAnim Debug", padCB_set_tomanim_controls},
    {"set control callbacks to defaults", padCB_unset_tomanim_controls},
    {"tweeks that tom camera's fov In", padCB_tomcam_zoom_in},
    {"tweeks that tom camera's fov Out", padCB_tomcam_zoom_out},
    {"tweeks that tom camera's fov Reset", padCB_tomcam_zoom_reset},
};

// ---- The inputs

constexpr int kNoSensor = -1;  // the button always reports full pressure

// A button, or with none a direction of a stick.
struct Input {
    // Zero marks a stick direction, and the dispatch loop chooses between the two readers by it.
    std::uint32_t button = 0;
    // An index into the record's pressure array.
    int sensor = kNoSensor;
    PadAxis axis = kAxisRightX;
    int direction = 0;
};

constexpr Input stick(PadAxis axis, int direction) { return {.axis = axis, .direction = direction}; }

// Bits of the button word that this controller never sets.
constexpr std::uint32_t kSpare1 = 0x0001;
constexpr std::uint32_t kSpare2 = 0x0100;
constexpr std::uint32_t kSpare3 = 0x0200;
constexpr std::uint32_t kSpare4 = 0x0400;

// The position is the slot number in PadConfig, so this order must match the one given there: slot
// 0 is left, slot 16 is L and slot 22 is START.
constexpr std::array<Input, std::tuple_size_v<PadConfig>> kInputs{{
    {kPadLeft, kPressureLeft},
    {kPadRight, kPressureRight},
    {kPadUp, kPressureUp},
    {kPadDown, kPressureDown},
    {kPadB, kPressureB},
    {kPadX, kPressureX},
    {kPadY, kPressureY},
    {kPadA, kPressureA},
    stick(kAxisLeftX, -1),
    stick(kAxisLeftX, +1),
    stick(kAxisLeftY, -1),
    stick(kAxisLeftY, +1),
    stick(kAxisRightX, -1),
    stick(kAxisRightX, +1),
    stick(kAxisRightY, -1),
    stick(kAxisRightY, +1),
    {kPadL, kPressureL},
    {kSpare1, kPressureSpare},
    {kSpare3},
    {kPadR, kPressureR},
    {kPadZ, kPressureZ},
    {kSpare4},
    {kPadStart},
    {kSpare2},
}};

// The up edge counts although nothing is held any more; without it, no callback would hear of a
// release.
bool isActive(const padCBMessage& message) {
    return message.m_bButtonPressed || message.m_bButtonDownEdge || message.m_bButtonUpEdge;
}

bool getButtonMsg(const padDataStruct& record, padCBMessage& message, const Input& input) {
    message.m_bButtonPressed = (record.held & input.button) != 0;
    message.m_bButtonDownEdge = (record.pressed & input.button) != 0;
    message.m_bButtonUpEdge = (record.released & input.button) != 0;
    if (!isActive(message)) return false;
    // Written for active inputs only. A button without a sensor reports 255 even on the frame it
    // is let go, so a callback must look at m_bButtonPressed before using the pressure.
    message.m_iPressure = input.sensor == kNoSensor ? kFullPressure : record.pressure[input.sensor];
    return true;
}

// How far the stick leans in `direction`, 0..255.
int axisPressure(int value, int direction) {
    // A lean the other way comes out negative and is cut to 0, so at most one of an axis's two
    // directions is active. With direction -1, a value of -127 gives 255 and -64 gives 128. There
    // is no dead zone: a value of 1 already gives 2.
    return std::max(0, static_cast<int>(static_cast<float>(value * direction) * kFullPressure / 127.0f));
}

}  // namespace

void g_padCB_TOC_init() { std::ranges::copy(kRows, g_padCB_TOC.begin()); }

// The entries become null callbacks, which the dispatch loop skips, so configs that still name
// these rows do no harm.
void g_padCB_TOC_release() { std::fill_n(g_padCB_TOC.begin(), std::size(kRows), padCBEntry{}); }

// Every input goes back to row 0, the one that does nothing.
void padConfig_release(PadConfig& config) { config = {}; }

// Nothing keeps prevAnalog up to date, so a leaning stick reports a down edge on every frame, and never an up edge.
bool exePadConfig_getAnaAxisMsg(const padDataStruct& record, padCBMessage& message, PadAxis axis, int direction) {
    const bool wasPressed = axisPressure(record.prevAnalog[axis], direction) != 0;
    message.m_iPressure = axisPressure(record.analog[axis], direction);
    message.m_bButtonPressed = message.m_iPressure != 0;
    message.m_bButtonDownEdge = message.m_bButtonPressed && !wasPressed;
    message.m_bButtonUpEdge = !message.m_bButtonPressed && wasPressed;
    return isActive(message);
}

void g_padCB_TOC_exePadConfig(padDataStruct& record, const PadConfig& config, int arg) {
    // One message serves all the slots. Its pressure may be left over from an earlier slot while
    // an input is inactive, but then no callback receives it.
    padCBMessage message{.pad = &record};
    for (std::size_t slot = 0; slot < kInputs.size(); ++slot) {
        const Input& input = kInputs[slot];
        const bool active = input.button ? getButtonMsg(record, message, input)
                                         : exePadConfig_getAnaAxisMsg(record, message, input.axis, input.direction);
        // Looked up for inactive inputs too, so each number in a config must lie in 0..49.
        const padCBEntry& row = g_padCB_TOC[config[slot]];
        // Rows past the copied ones, and the whole table before g_padCB_TOC_init, have no
        // callback.
        if (active && row.callback) row.callback(message, arg, row);
    }
}

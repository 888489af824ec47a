/*
 * Brings the controller in port 0 to the game in two steps. _handlePad samples it once per retrace
 * and leaves the reading in file-level variables. SkyOrAllPads then works out held, pressed and
 * released bits from that reading, for each connected record and for the shared words.
 * SkyAttachControllers has to run first, because the merge walks the records it lists.
 */
#include "frame/pad.h"

#include <cmath>
#include <cstdlib>

#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/main_camera.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "frame/skeleton.h"
#include "frame/sound.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "platform/console/pad.h"
#include "platform/console/video.h"
#include "platform/engine/render_state.h"
#include "world/banks/banks.h"

namespace {

constexpr float kStickScale = 0.010869565f;  // 1 / kPADStickRange
constexpr float kStickDeadZone = 0.1f;
constexpr int kAxisCentre = 128;
constexpr int kJoinedDeadZone = 10;
constexpr int kTriggerDeadZone = 10;
constexpr std::uint32_t kButtonBits = 0xFFFF;

// convert builds `buttons` from this table alone, so a console bit without a row here never
// reaches the records or the shared words.
constexpr struct {
    PADButton console;
    PadButton game;
} kButtonMap[] = {
    {kPADButtonZ, kPadZ},   {kPADButtonL, kPadL},         {kPADButtonR, kPadR},       {kPADButtonY, kPadY},
    {kPADButtonX, kPadX},   {kPADButtonA, kPadA},         {kPADButtonB, kPadB},       {kPADButtonStart, kPadStart},
    {kPADButtonUp, kPadUp}, {kPADButtonRight, kPadRight}, {kPADButtonDown, kPadDown}, {kPADButtonLeft, kPadLeft},
};

struct PortBlock {
    std::array<padDataStruct, 8> records;
    int count = 0;
};
// gActivePads points into these records, so they need to stay in place for the whole run.
std::array<PortBlock, 2> padPort;

// The last reading. The sticks are -1..1, positive to the left and upward.
std::uint32_t lastRetraceCount = 0;
std::uint32_t buttons = 0;
RwV2d deltaL;
RwV2d deltaR;
std::uint8_t triggerLeft = 0;
std::uint8_t triggerRight = 0;

PADStatus readPort0() { return PADRead()[0]; }

bool isUnplugged(const PADStatus& status) { return status.err < 0; }

// A reading of 9 scales to 0.098 and counts as centred, while 10 gives 0.109. Readings beyond the
// stick's range are clamped to 1.
float stickDelta(int value) {
    const float delta = static_cast<float>(value) * kStickScale;
    return std::fabs(delta) < kStickDeadZone ? 0.0f : clampTo(delta, -1.0f, 1.0f);
}

void convert(const PADStatus& status) {
    buttons = 0;
    for (const auto& [console, game] : kButtonMap) {
        if (status.button & console) buttons |= game;
    }
    deltaL = {stickDelta(-status.stickX), stickDelta(status.stickY)};
    deltaR = {stickDelta(-status.substickX), stickDelta(status.substickY)};
    triggerLeft = status.triggerLeft;
    triggerRight = status.triggerRight;
}

void drawUnpluggedMessage() {
    RwRenderStateSet(kStateCullMode, RwCullMode::None);
    render_PadErrorMsg();
}

// The player was away from the controller: the game must not simply run on.
void pauseAfterReplug() {
    if (INTRO_TEXT) {
        PAD_ERROR = false;
    } else if (level < kTitleLevel && !isPauseScreenUp() && !CHAR_FLAG) {
        PAUSE_MENU_FLAG = true;
    } else if (level < kTitleLevel && CHAR_FLAG && !PAUSE_FROM_DIALOG) {
        // dialog::pauseIfAsked takes this flag as a request to pause, just like a release of
        // START, and clears it.
        PAD_ERROR = true;
    }
}

// Holds the whole game on a message until the controller answers again.
void skyPadOutError() {
    setMasterVolume(0);
    do {
        PADReset(kPADChannel0);
        showOnBlack(drawUnpluggedMessage);
        // This waits for the retrace, so with a camera the reset and the next reading come at most
        // once a frame.
        if (Scene.camera) RsCameraShowRaster(Scene.camera);
    } while (isUnplugged(readPort0()));
    setMasterVolume(kFullLevel);
    pauseAfterReplug();
}

PADStatus recoverController() {
    // The message needs both font pages. Before they are loaded, the port is only reset and an
    // empty status returned, so startup can go on without a controller.
    const bool canShowMessage = sprites[kSpriteFontPage1] && sprites[kSpriteFontPage2];
    if (!canShowMessage) {
        PADReset(kPADChannel0);
        return {};
    }
    skyPadOutError();
    const PADStatus status = readPort0();
    // The controller can drop out again between the loop's last reading and this one.
    return isUnplugged(status) ? PADStatus{} : status;
}

void fillRecord(padDataStruct& record) {
    record.held = buttons;
    record.pressed = buttons & record.prevButtonsInv;
    // The stored word is inverted: A held (0x0040) leaves 0xFFBF. The xor recovers 0x0040, and
    // once A is up that bit is reported as released. The stored word may be replaced only after
    // both edges are taken.
    record.released = (record.prevButtonsInv ^ kButtonBits) & ~buttons;
    record.prevButtonsInv = buttons ^ kButtonBits;
    record.triggerLeft = triggerLeft < kTriggerDeadZone ? 0 : triggerLeft;
    record.triggerRight = triggerRight < kTriggerDeadZone ? 0 : triggerRight;

    const std::array<float, kPadAxisCount> deltas{deltaR.x, deltaR.y, deltaL.x, deltaL.y};
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        // Subtracting flips the signs to match PadAxis: a delta of -1, full right or down, gives
        // 255, and +1 gives 1.
        record.rawAnalog[axis] = static_cast<std::uint8_t>(kAxisCentre - 127.0f * deltas[axis]);
        record.analog[axis] = record.rawAnalog[axis] - kAxisCentre;
    }
}

// What is left beyond the dead zone is stretched back over (almost) the whole range.
void joinAxis(int& joined, int value) {
    if (std::abs(value) <= kJoinedDeadZone) return;
    // A value of 127 leaves 117, which stretches to 125.9 and is cut to 125. A value of 11 gives
    // 1.
    const int beyond = value > 0 ? value - kJoinedDeadZone : value + kJoinedDeadZone;
    const float stretched = static_cast<float>(beyond) * 127.0f / 118.0f;
    if (static_cast<float>(std::abs(joined)) < std::fabs(stretched)) joined = static_cast<int>(stretched);
}

}  // namespace

void SkyAttachControllers() {
    gActivePads = {};
    for (int port = 0; port < std::ssize(padPort); ++port) {
        padPort[port].count = 1;
        padPort[port].records[0] = {.port = port, .connected = port == 0};
        gActivePads[port] = &padPort[port].records[0];
    }
}

void _handlePad() {
    const std::uint32_t retraceCount = VIGetRetraceCount();
    if (retraceCount == lastRetraceCount) return;
    lastRetraceCount = retraceCount;

    PADStatus status = readPort0();
    if (!isUnplugged(status)) {
        // This test comes before the hook, so the console's own buttons end a playing demo,
        // whatever the hook does with the status.
        if (demo.playState == DemoPlayState::Playing && status.button != 0) menuQuitGame();
        if (demo.padHook) demo.padHook(status);
    }
    convert(isUnplugged(status) ? recoverController() : status);
}

void SkyOrAllPads() {
    joinpad = {};
    std::uint32_t held = 0;
    for (padDataStruct* record : gActivePads) {
        if (!record) break;
        if (!record->connected) continue;
        fillRecord(*record);
        held |= record->held;
        for (int axis = 0; axis < kPadAxisCount; ++axis) joinAxis(joinpad.analog[axis], record->analog[axis]);
    }
    if (analogBlock) joinpad = {};

    // The old word is the masked one, so a button held through a masked spell counts as pressed when that ends.
    const std::uint32_t old = pad;
    const std::uint32_t changed = held ^ old;
    pad = held & padAnd;
    padEdge = changed & held & padAnd;
    // Masking a button while it is down drops it from `pad` without a release event, because
    // padAnd cuts this word too.
    padNedge = changed & old & padAnd;
}

// A button still down at the next merge is missing from the old word, so it counts as pressed
// again if padAnd lets it through.
void clearPadWords() { pad = padEdge = padNedge = 0; }

bool takeRelease(PadButton button) {
    const bool released = (padNedge & button) != 0;
    padNedge &= ~button;
    return released;
}

#include "frame/demo.h"

#include <algorithm>
#include <span>

#include "frame/archive.h"
#include "frame/clock.h"
#include "frame/memory.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/rumble.h"
#include "frame/text.h"
#include "platform/console/pad.h"
#include "platform/report.h"

namespace {

constexpr int kMaxRecordings = 999;  // of one level

std::string recordingName(int number) {
    return formatText("%sdemo_lv%02d_%03d.dat", demo.directory.c_str(), demo.demoLevel, number);
}

PADStatus readStatus(ByteReader& in) {
    const PADStatus status{in.u16(), in.i8(), in.i8(), in.i8(), in.i8(), in.u8(), in.u8(), in.u8(), in.u8()};
    in.skip(1);  // the error code: a recording cannot unplug the controller
    in.skip(1);  // padding
    return status;
}

// Fills the whole buffer. Once a short recording is over, the controller lies still.
bool loadRecording(const std::string& name) {
    const std::optional<Bytes> file = readArchiveFile(name);
    if (!file) return false;
    ByteReader in(*file);
    const int recordedLevel = in.i32();
    const int frames = in.i32();
    if (!in.ok() || frames < 0) {
        reportBadFile(name, "not a recording");
        return false;
    }

    const std::span<PADStatus> buffer(demo.padData, demo.padDataEnd);
    const std::size_t wanted = std::min<std::size_t>(frames, buffer.size());
    const std::size_t present = std::min(wanted, in.remaining() / kPADStatusSize);
    if (present < wanted) reportBadFile(name, "the recording is cut short");
    // Playback always runs to the buffer's end. Past a shorter recording, what was left there would replay the
    // previous recording's pad states.
    std::ranges::fill(buffer, PADStatus{});
    for (PADStatus& status : buffer.first(present)) status = readStatus(in);
    demo.demoLevel = recordedLevel;
    demo.frameCount = static_cast<int>(present);
    return true;
}

bool loadAnyRecording(int demoLevel) {
    for (int skipped = game::rand() % 13; skipped > 0; --skipped) game::rand();
    const int count = demoGetNumFiles(demoLevel);
    return count > 0 && loadRecording(recordingName(game::rand() / kRandTableSize % count));
}

void beginPlayback(padDataStruct& record) {
    demo.playState = DemoPlayState::Playing;
    demo.padHook = demoPadPlay;
    demo.caption = "DEMO\n";
    demo.playCursor = demo.padData;
    randSeed(1);
    restartClocks();
    record.playActive = false;
    record.prevButtonsInv = 0;
    record.rawButtons = {};
    record.rawAnalog = {};
}

}  // namespace

bool demoInit(int seconds) {
    demo.playState = DemoPlayState::NoBuffer;
    demo.playRequest = false;
    demo.playFinished = false;
    demo.frameCount = seconds * kFramesPerSecond;
    demo.padData = static_cast<PADStatus*>(_rwDolphinHeapCalloc(demo.frameCount, sizeof(PADStatus)));
    if (!demo.padData) return false;
    demo.padDataEnd = demo.padData + demo.frameCount;
    demo.playState = DemoPlayState::Ready;
    return true;
}

void demoSetDirectory(std::string_view directory) { demo.directory = directory; }

int demoGetNumFiles(int demoLevel) {
    demo.demoLevel = demoLevel;
    int count = 0;
    while (count < kMaxRecordings && hffFexist(recordingName(count))) ++count;
    return count;
}

void demoSetPlay() { demo.playRequest = true; }

bool demoStart(int demoLevel, padDataStruct* record) {
    if (!demo.playRequest) return false;

    // The recorded run has changed level. The hook stays, and plays the rest of the recording.
    if (demo.playState == DemoPlayState::Playing) {
        demo.playState = DemoPlayState::Ready;
        demo.playRequest = false;
        return false;
    }

    // With nothing to play, the level is the player's own, and no later switch may take it from him.
    if (demo.playState == DemoPlayState::NoBuffer || !record || !loadAnyRecording(demoLevel)) {
        demo.playRequest = false;
        RUMBLE_ON = demo.savedRumble;
        return false;
    }
    beginPlayback(*record);
    return true;
}

void demoPadPlay(PADStatus& status) {
    status = *demo.playCursor++;
    if (demo.playCursor < demo.padDataEnd) return;
    demo.playState = DemoPlayState::Ended;
    demo.padHook = nullptr;
    demo.playFinished = true;
}

void demoQuit() {
    demo.caption.clear();
    demo.playState = DemoPlayState::Ended;
    demo.padHook = nullptr;
    demo.playRequest = false;
    demo.playFinished = false;
    clearPadWords();
}

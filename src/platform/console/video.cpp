#include "platform/console/video.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/console/host/input.h"
#include "platform/console/host/machine.h"
#include "platform/console/host/speaker.h"
#include "platform/console/host/window.h"
#include "platform/console/sound/mixer.h"

namespace {

using Retraces = std::chrono::duration<std::int64_t, std::ratio<1, kRetracesPerSecond>>;

// After a longer stall, such as a level's loading, the sound picks up where it was instead of racing ahead.
constexpr std::int64_t kMostFramesToMix = 6;

std::uint32_t retraceCount = 0;
bool blackWanted = false;
bool black = false;

// Sleeps until the next retrace is due and returns how many have passed: more than one if the game has fallen behind.
// A frame that is merely late does not wait for the retrace after, so a slow host loses speed gradually.
std::int64_t keepPace() {
    static const auto start = std::chrono::steady_clock::now();
    static Retraces last{0};
    std::this_thread::sleep_until(start + last + Retraces(1));
    const Retraces now = std::chrono::floor<Retraces>(std::chrono::steady_clock::now() - start);
    const Retraces passed = std::max(now - last, Retraces(1));
    last += passed;
    return passed.count();
}

std::uint8_t toByte(int fixedPoint) { return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

// BT.601 with luma in 16..235, in 8.8 fixed point.
void convertToRgba(std::span<const std::uint8_t> yCbCr, std::uint8_t* out) {
    for (std::size_t i = 0; i + 4 <= yCbCr.size(); i += 4) {
        const int cb = yCbCr[i + 1] - 128;
        const int cr = yCbCr[i + 3] - 128;
        for (const int y : {yCbCr[i], yCbCr[i + 2]}) {
            const int luma = 298 * (y - 16);
            *out++ = toByte(luma + 409 * cr);
            *out++ = toByte(luma - 100 * cb - 208 * cr);
            *out++ = toByte(luma + 516 * cb);
            *out++ = 255;
        }
    }
}

}  // namespace

void VIInit() {}

std::uint32_t VIGetRetraceCount() { return retraceCount; }

void VIWaitForRetrace() {
    const std::int64_t passed = machine.windowed ? keepPace() : 1;
    retraceCount += static_cast<std::uint32_t>(passed);
    serviceDrive();
    for (std::int64_t i = 0; i < std::min(passed, kMostFramesToMix); ++i) playOnSpeaker(mixSoundFrame());
    if (machine.windowed) {
        if (!pumpWindow()) shutDown(Shutdown::PowerOff);
        driveHostMotor(consoleMotorRunning());
    }
    if (machine.retraceHook) machine.retraceHook();
}

void VISetBlack(bool on) { blackWanted = on; }

void VIFlush() {
    black = blackWanted;
    if (!black) return;
    blackenPicture();
    presentPicture();
}

void videoShowFrame() {
    black = blackWanted = false;
    presentPicture();
    VIWaitForRetrace();
}

void videoShowYCbCr(std::span<const std::uint8_t> frameBuffer) {
    if (black || !videoHasOpenGl()) return;
    static std::vector<std::uint8_t> rgba(4 * kScreenSize.width * kScreenSize.height);
    convertToRgba(frameBuffer.first(std::min(frameBuffer.size(), rgba.size() / 2)), rgba.data());
    paintPicture(rgba);
    presentPicture();
}

/*
 * Gives the game its clock, calendar, sound setting and reset button, and its ways to end.
 * machine.windowed chooses the source of time: the host's clock, or a start value moved on by the
 * retrace count, which doesn't depend on the host's speed. OSResetSystem and OSPanic both end in
 * shutDown and don't return.
 */
#include "platform/console/os.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/console/host/input.h"
#include "platform/console/host/machine.h"
#include "platform/console/video.h"

namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<OSTime, std::ratio<1, kTicksPerSecond>>;

constexpr chrono::sys_days kEpoch = chrono::year(2000) / 1 / 1;
// At 60 retraces a second this is 40,500,000 / 60 = 675,000 ticks, with no remainder to build up
// as drift.
constexpr OSTime kTicksPerRetrace = kTicksPerSecond / kRetracesPerSecond;

OSTime simulatedStart = Ticks(chrono::hours(10) + chrono::minutes(8)).count();
int soundMode = kSoundModeStereo;
bool resetHeld = false;

Ticks localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset before counting from the epoch makes the result read as local time.
    return chrono::floor<chrono::seconds>(chrono::system_clock::from_time_t(now + local.tm_gmtoff)) - kEpoch;
}

// The calendar is read once, so that the time base never jumps.
OSTime hostTime() {
    static const Ticks start = localTimeNow();
    static const auto steadyStart = chrono::steady_clock::now();
    const auto elapsed = chrono::duration_cast<chrono::microseconds>(chrono::steady_clock::now() - steadyStart);
    return (start + chrono::duration_cast<Ticks>(elapsed)).count();
}

}  // namespace

// With a window, the first call fixes hostTime's two starting points.
void OSInit() { OSGetTime(); }

OSTime OSGetTime() { return machine.windowed ? hostTime() : simulatedStart + VIGetRetraceCount() * kTicksPerRetrace; }

// Takes off the retraces so far, so that OSGetTime returns exactly this value until the next one.
void consoleSetTime(OSTime ticks) { simulatedStart = ticks - VIGetRetraceCount() * kTicksPerRetrace; }

OSCalendarTime OSTicksToCalendarTime(OSTime ticks) {
    // Rounds down rather than towards zero: one tick before the epoch becomes 23:59:59 on 31
    // December 1999, not midnight of 2000.
    const auto moment = kEpoch + chrono::floor<chrono::seconds>(Ticks(ticks));
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.second = static_cast<int>(time.seconds().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .hour = static_cast<int>(time.hours().count()),
            .day = static_cast<int>(unsigned(date.day())),
            .month = static_cast<int>(unsigned(date.month())),
            .year = int(date.year())};
}

int OSGetSoundMode() { return soundMode; }
void OSSetSoundMode(int mode) { soundMode = mode == kSoundModeMono ? kSoundModeMono : kSoundModeStereo; }

bool OSGetResetButtonState() { return machine.windowed ? readHostResetButton() : resetHeld; }
void consoleSetResetButton(bool held) { resetHeld = held; }

void OSResetSystem(int /*reset*/, std::uint32_t /*code*/, bool forceMenu) {
    shutDown(forceMenu ? Shutdown::SystemMenu : Shutdown::HotReset);
}

void OSPanic(std::string_view source, int line, std::string_view message) {
    // A string_view need not end in a zero byte, which %s requires, hence the copies.
    std::fprintf(stderr, "dorrel: fatal stop in %s, line %d: %s\n", std::string(source).c_str(), line,
                 std::string(message).c_str());
    shutDown(Shutdown::Panic);
}

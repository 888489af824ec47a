/*
 * Small services between the game and the console: showing a frame, tidying paths and reading a
 * millisecond clock.
 */
#include "frame/skeleton.h"

#include <algorithm>
#include <array>

#include "platform/console/os.h"
#include "platform/engine/camera.h"

void RsCameraShowRaster(RwCamera* camera) { RwCameraShowRaster(camera); }

void RsErrorMessage(std::string_view /*text*/) {
    // A message box would swallow the release of whatever key is down.
    constexpr std::array<int, 2> kAnyKey{255, 255};
    if (RsGlobal.keyboard.used) RsGlobal.keyboard.handler(RsEvent::KeyUp, &kAnyKey);
}

std::string RsPathnameCreate(std::string_view path) {
    // Each character is tried once, in this order: "./a\b" loses "." and then "/", and ends as
    // "a/b".
    for (const char leading : {'.', '/', '\\', ':'}) {
        if (path.starts_with(leading)) path.remove_prefix(1);
    }
    std::string result(path);
    std::ranges::replace_if(
        result, [](char c) { return c == '\\' || c == ':'; }, '/');
    return result;
}

// The result wraps after 2^32 ms, about 49 days.
std::uint32_t psTimer() { return static_cast<std::uint32_t>(OSGetTime() / (kTicksPerSecond / 1000)); }

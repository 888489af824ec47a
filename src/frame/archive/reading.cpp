/*
 * Overflow-proof size arithmetic, line cutting in place and a time limit on the progress callback.
 */
#include "frame/archive/reading.h"

#include <string_view>

#include "frame/archive.h"
#include "frame/skeleton.h"

std::size_t bytesIn(std::size_t size, std::size_t count) {
    std::size_t bytes = 0;
    return __builtin_mul_overflow(size, count, &bytes) ? SIZE_MAX : bytes;
}

std::size_t cutLine(char* buffer, std::size_t length) {
    const std::size_t lineFeed = std::string_view(buffer, length).find('\n');
    if (lineFeed == std::string_view::npos) {
        buffer[length] = '\0';
        return length;
    }
    // "ab\r\ncd" becomes "ab\n" and returns 4, since the dropped byte still counts as read.
    const std::size_t textEnd = lineFeed > 0 && buffer[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
    buffer[textEnd] = '\n';
    buffer[textEnd + 1] = '\0';
    return lineFeed + 1;
}

void ProgressPacer::poll() {
    if (!fileCallback) return;
    const std::uint32_t now = psTimer();
    // A timer below lastCall_ has started again, so the call is due at once.
    if (now >= lastCall_ && now - lastCall_ <= interval_) return;
    fileCallback();
    lastCall_ = now;
}

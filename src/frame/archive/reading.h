// What the archive's files and the buffered ones do alike.
#pragma once

#include <cstddef>
#include <cstdint>

// size x count, or the largest size there is when that would overflow.
std::size_t bytesIn(std::size_t size, std::size_t count);

// Ends the `length` bytes in `buffer` after their first line feed, or after the last of them, and drops a carriage
// return before the line feed. Returns how many of the bytes belonged to the line. The buffer holds one byte more.
std::size_t cutLine(char* buffer, std::size_t length);

// Calls fileCallback, when there is one, at most once in an interval, so that drawing does not slow loading down.
class ProgressPacer {
public:
    constexpr explicit ProgressPacer(std::uint32_t milliseconds) : interval_(milliseconds) {}
    void poll();

private:
    std::uint32_t interval_;
    std::uint32_t lastCall_ = 0;
};

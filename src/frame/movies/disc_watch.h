// The disc-error screen of the start-up movies, which has only the console font to write with.
#pragma once

#include <cstdint>

// Bytes in one frame buffer.
inline std::uint32_t fbSize = 0;

// While the drive reports a problem, holds everything on a message.
void THPcheckDiscError();

// Waits until the retrace count has moved on from `last`.
void waitForRetraceAfter(std::uint32_t last);

// The debug text buffer and the controls of the debug console. A finished game shows neither.
#pragma once

#include <cstddef>

constexpr std::size_t kDebugTextSize = 200;

// The last diagnostic line. Emptied before each frame is drawn.
inline char g_text[kDebugTextSize] = "null";

// Formats a line into `g_text`, cut to fit, and returns it.
[[gnu::format(printf, 1, 2)]] const char* setDebugText(const char* format, ...);

struct DebugConsole {
    bool visible = false;
};

// Nothing in a finished game creates one.
inline DebugConsole* g_dbprintf = nullptr;

[[gnu::format(printf, 3, 4)]] void printfScreen(int x, int y, const char* format, ...);
void dbprintf_showHideToggle();
void dbprintf_release();

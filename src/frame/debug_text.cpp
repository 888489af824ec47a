/*
 * Formats diagnostics into one shared buffer, which the next call overwrites, and toggles or
 * deletes a console that may not exist.
 */
#include "frame/debug_text.h"

#include <cstdarg>
#include <cstdio>

const char* setDebugText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(g_text, kDebugTextSize, format, arguments);
    va_end(arguments);
    return g_text;
}

void printfScreen(int /*x*/, int /*y*/, const char* /*format*/, ...) {}

void dbprintf_showHideToggle() {
    if (g_dbprintf) g_dbprintf->visible = !g_dbprintf->visible;
}

void dbprintf_release() {
    delete g_dbprintf;
    // Makes a later toggle or second release harmless.
    g_dbprintf = nullptr;
}

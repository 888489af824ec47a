/*
 * Case conversion, comparison and formatting for whole strings, built on the header's
 * per-character functions.
 */
#include "frame/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerCase(c);
    return result;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upperCase(c);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which is why the list is started
    // again below.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A failed format gives a negative length, which becomes an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

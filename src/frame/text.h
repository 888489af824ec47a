// ASCII text helpers. Names on the disc and in scripts match without regard to case, whatever the host's locale.
#pragma once

#include <string>
#include <string_view>

constexpr char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// `name` with `ending` in place of everything from its first dot. A name without a dot stays as it is.
inline std::string withEnding(std::string_view name, std::string_view ending) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string(name) : std::string(name.substr(0, dot)).append(ending);
}

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

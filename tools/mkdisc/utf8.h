// Our files are UTF-8; the game shows Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace mkdisc {

// A byte that starts no valid sequence stands for itself.
inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
        char32_t letter = lead & (0x7F >> length);
        std::size_t read = 1;
        for (; read < length && i + read < text.size() && (text[i + read] & 0xC0) == 0x80; ++read) {
            letter = letter << 6 | (text[i + read] & 0x3F);
        }
        const bool valid = length > 1 && read == length;
        letters += valid ? letter : lead;
        i += valid ? length : 1;
    }
    return letters;
}

inline std::string toLatin1(std::string_view utf8) {
    std::string bytes;
    for (const char32_t letter : decodeUtf8(utf8)) bytes += letter < 256 ? static_cast<char>(letter) : '?';
    return bytes;
}

}  // namespace mkdisc

// The game's five languages, and tables that hold something for each.
#pragma once

#include <string>
#include <string_view>

enum LanguageBit {
    kLanguageEnglish = 0x1,
    kLanguageFrench = 0x2,
    kLanguageGerman = 0x4,
    kLanguageSpanish = 0x8,
    kLanguageItalian = 0x10,
};
inline constexpr int kLanguageCount = 5;

inline int LANGUAGE = kLanguageEnglish;  // the lowest bit set chooses almost every text
inline int languageIndex = 0;            // 0 to 4, in the same order: the card screens' answers and message file

// 0 to 4, or -1 when LANGUAGE names no language.
inline int currentLanguage() {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (LANGUAGE & 1 << i) return i;
    }
    return -1;
}

// English, French, German, Spanish, Italian.
template <typename T>
struct ByLanguage {
    T values[kLanguageCount];

    // An empty value when there is no such language.
    T at(int language) const { return language >= 0 && language < kLanguageCount ? values[language] : T{}; }
    T current() const { return at(currentLanguage()); }
};

// A built-in text, written in UTF-8 like all the source.
using Localized = ByLanguage<std::string_view>;

// The font's encoding of a UTF-8 text.
std::string latin1(std::string_view utf8);

// The current language's version, ready to be drawn.
inline std::string localize(const Localized& text) { return latin1(text.current()); }

// The answers of the card screens and of the pause menu's question, filled at engine start.
inline std::string TEXT_YES;
inline std::string TEXT_NO;
inline std::string TEXT_RETRY;
inline std::string TEXT_CONTINUE;
inline std::string TEXT_CONTINUE_NO_SAVE;
inline std::string TEXT_MANAGE_MEMORY_CARD;

// Fills those six in the language of `languageIndex`.
void set_MemCard();

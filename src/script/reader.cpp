#include "script/reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "frame/archive.h"
#include "frame/text.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnds = "\n\r";
constexpr std::string_view kComment = "//";

void dropLeading(std::string_view& text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
}

// Cuts `length` characters, or all there are, off the front of the text.
std::string_view take(std::string_view& text, std::size_t length) {
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

// What a backslash makes of the next character; 0 where it means nothing.
char escaped(char c) {
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
    }
}

// Translates the escapes of a token that holds quoted text and drops its bare quotes.
std::string unquote(std::string_view raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && escaped(raw[i + 1])) {
            text += escaped(raw[++i]);
        } else if (raw[i] != '"') {
            text += raw[i];
        }
    }
    return text;
}

// Any backslash right before a quote keeps the text open, even the second of a pair. The line's end closes it too.
std::size_t findClosingQuote(std::string_view text, std::size_t opening) {
    std::size_t i = opening + 1;
    while (i < text.size() && (text[i] != '"' || text[i - 1] == '\\')) ++i;
    return i;
}

CpsToken CpsToken_pullStringTokenFromBuffer(std::string_view& text) {
    std::size_t end = 0;
    for (; end < text.size() && !contains(kBlanks, text.substr(end, 1)); ++end) {
        if (text.substr(end).starts_with(kComment)) break;
        if (text[end] == '"') {
            CpsToken token{unquote(take(text, findClosingQuote(text, end)))};
            take(text, 1);
            return token;
        }
    }
    return {std::string(take(text, end))};
}

CpsLine CpsLine_getTokensFromLine(std::string_view text) {
    CpsLine line;
    for (dropLeading(text, kBlanks); !text.empty() && !text.starts_with(kComment); dropLeading(text, kBlanks)) {
        line.tokens.push_back(CpsToken_pullStringTokenFromBuffer(text));
    }
    return line;
}

// The library's number parsers take neither leading blanks nor a plus sign.
std::string_view numberIn(std::string_view token) {
    dropLeading(token, " \t\n\r");
    if (token.starts_with('+') && !token.starts_with("+-")) token.remove_prefix(1);
    return token;
}

}  // namespace

void CParsedScript_loadScriptFromBuffer(CParsedScript& script, std::string_view text) {
    for (; !text.empty(); dropLeading(text, kLineEnds)) {
        CpsLine line = CpsLine_getTokensFromLine(take(text, text.find_first_of(kLineEnds)));
        if (!line.tokens.empty()) script.lines.push_back(std::move(line));
    }
}

void CParsedScript_loadScriptFromFile(CParsedScript& script, std::string_view path) {
    if (path.empty()) return;
    if (const auto bytes = readArchiveFile(path)) {
        CParsedScript_loadScriptFromBuffer(script, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    }
}

void CParsedScript_clear(CParsedScript& script) { script.lines.clear(); }

void CParsedScript_releaseAllLines(CParsedScript& script) { script = {}; }

void CpsLine_resetPop(CpsLine& line) { line.popIndex = line.tokens.empty() ? -1 : 0; }

int CpsLine_numTokensInPopQueue(const CpsLine& line) {
    return line.popIndex < 0 || line.popIndex >= line.numTokens() ? 0 : line.numTokens() - line.popIndex;
}

std::string_view CpsLine_popStringNOAllocate(CpsLine& line) {
    const std::string_view text = line.token(line.popIndex);
    line.popIndex = CpsLine_numTokensInPopQueue(line) > 1 ? line.popIndex + 1 : -1;
    return text;
}

std::string CpsLine_popStringAllocate(CpsLine& line) { return std::string(CpsLine_popStringNOAllocate(line)); }

float CpsLine_popFloat(CpsLine& line) { return tokenToFloat(CpsLine_popStringNOAllocate(line)); }

int CpsLine_popInt(CpsLine& line) { return tokenToInt(CpsLine_popStringNOAllocate(line)); }

bool CpsLine_popBool(CpsLine& line) {
    const std::string word = lowerCase(CpsLine_popStringNOAllocate(line));
    return word == "true" || word == "yes" || word == "on";
}

float tokenToFloat(std::string_view token) {
    token = numberIn(token);
    float value = 0.0f;
    std::from_chars(token.data(), token.data() + token.size(), value);
    // "inf" and "nan" read as numbers, and would go on into positions and timings: they are 0 like any other word.
    return std::isfinite(value) ? value : 0.0f;
}

int tokenToInt(std::string_view token) {
    token = numberIn(token);
    int value = 0;
    // A number beyond an int has no defined reading: it is held at the nearer end.
    if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range) {
        return token.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

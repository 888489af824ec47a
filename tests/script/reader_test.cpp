/*
 * Pins down how script text becomes lines of tokens, and how tokens become arguments. The first
 * test compares whole scripts through tokensOf; the second takes one line apart with the pop
 * functions, which share the line's popIndex; the third feeds awkward words straight to the number
 * conversions.
 */
#include "script/reader.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Lines = std::vector<std::vector<std::string>>;

Lines tokensOf(std::string_view text) {
    CParsedScript script;
    CParsedScript_loadScriptFromBuffer(script, text);
    Lines lines;
    for (const CpsLine& line : script.lines) {
        lines.emplace_back();
        for (const CpsToken& token : line.tokens) lines.back().push_back(token.text);
    }
    return lines;
}

}  // namespace

TEST(ScriptReader, SplitsTextIntoLinesAndTokens) {
    const std::string longWord(5000, 'x');
    // Inside quotes \t turns into a tab and a doubled backslash into one, while the unknown \q
    // keeps its backslash; outside quotes \n stays as two characters. Blank and comment lines
    // leave no line at all.
    const std::pair<std::string, Lines> cases[] = {
        {"  pos: 1.0\t2.0  3.0  // here", {{"pos:", "1.0", "2.0", "3.0"}}},
        {"\n \t\n// only a comment\r\n", {}},
        {"a\r\nB\rc", {{"a"}, {"B"}, {"c"}}},
        {"abc//def\nx/y a\\n", {{"abc"}, {"x/y", "a\\n"}}},
        {R"("a // b" "")", {{"a // b", ""}}},
        {R"(abc"d e" "ab"cd)", {{"abcd e", "ab", "cd"}}},
        {R"("say \"hi\"\n" "\t\q\\x")", {{"say \"hi\"\n", "\t\\q\\x"}}},
        {R"("a\\" b" c)", {{"a\\ b", "c"}}},
        {R"(a\"b c")", {{"a\"b c"}}},
        {"\"left open\nnext line", {{"left open"}, {"next", "line"}}},
        {longWord + " y", {{longWord, "y"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tokensOf(text), expected) << text;
}

TEST(ScriptReader, HandsOutArgumentsInTurn) {
    CParsedScript script;
    CParsedScript_loadScriptFromBuffer(script, "word -1.5e1x +12abc TRUE Yes oN 1");
    CpsLine& line = script.lines[0];
    // The queue counts 0 until resetPop, and then all 7 tokens.
    EXPECT_EQ(CpsLine_numTokensInPopQueue(line), 0);

    CpsLine_resetPop(line);
    EXPECT_EQ(CpsLine_numTokensInPopQueue(line), 7);
    EXPECT_EQ(CpsLine_popStringAllocate(line), "word");
    EXPECT_EQ(CpsLine_popFloat(line), -15.0f);
    EXPECT_EQ(CpsLine_popInt(line), 12);
    // Case does not matter to the words for true, but the number 1 is not one of them.
    for (const bool expected : {true, true, true, false}) EXPECT_EQ(CpsLine_popBool(line), expected);
    EXPECT_EQ(line.popIndex, -1);
    EXPECT_EQ(CpsLine_popStringNOAllocate(line), "");
}

TEST(ScriptReader, MakesASafeNumberOfAnyToken) {
    for (const char* token : {"", "abc", "nan", "inf", "1e999", "+-3"}) EXPECT_EQ(tokenToFloat(token), 0.0f) << token;
    EXPECT_EQ(tokenToFloat("+.5"), 0.5f);
    EXPECT_EQ(tokenToInt("abc"), 0);
    // Fractions are cut off, not rounded, and values beyond the range of int stop at its ends.
    EXPECT_EQ(tokenToInt("2.9"), 2);
    EXPECT_EQ(tokenToInt("99999999999"), INT_MAX);
    EXPECT_EQ(tokenToInt("-99999999999"), INT_MIN);
}

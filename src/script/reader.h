// The one grammar of every text file on the disc: level and placement scripts, definitions, cutscene lists, dialogue
// and message tables.
//
// A line is a list of tokens parted by blanks and tabs. "//" starts a comment. Double quotes hold a token together and
// allow the escapes \n, \t, \" and \\. Lines that hold nothing are dropped, so line n is the n-th line with text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CpsToken {
    std::string text;
};

struct CpsLine {
    std::vector<CpsToken> tokens;
    int popIndex = -1;  // the next token to hand out; -1 when exhausted, as after loading

    int numTokens() const { return static_cast<int>(tokens.size()); }

    // A token's text without moving the cursor; empty when the line has no such token.
    std::string_view token(int index) const {
        return index >= 0 && index < numTokens() ? std::string_view(tokens[index].text) : std::string_view();
    }
};

struct CParsedScript {
    std::vector<CpsLine> lines;

    int numLines() const { return static_cast<int>(lines.size()); }
};

// Both append to the script. A file that cannot be opened adds nothing.
void CParsedScript_loadScriptFromFile(CParsedScript& script, std::string_view path);
void CParsedScript_loadScriptFromBuffer(CParsedScript& script, std::string_view text);

// Both leave the script empty: one readies it for a load, the other also gives its memory back.
void CParsedScript_clear(CParsedScript& script);
void CParsedScript_releaseAllLines(CParsedScript& script);

// The pop cursor hands out a line's tokens in turn. An exhausted line gives the empty text, 0 or false.
void CpsLine_resetPop(CpsLine& line);
int CpsLine_numTokensInPopQueue(const CpsLine& line);
std::string_view CpsLine_popStringNOAllocate(CpsLine& line);  // valid until the script is released
std::string CpsLine_popStringAllocate(CpsLine& line);
float CpsLine_popFloat(CpsLine& line);
int CpsLine_popInt(CpsLine& line);
bool CpsLine_popBool(CpsLine& line);  // "true", "yes" or "on" in any case; everything else, even "1", is false

// The number that a token begins with, or 0. Integers saturate; floats are always finite.
float tokenToFloat(std::string_view token);
int tokenToInt(std::string_view token);

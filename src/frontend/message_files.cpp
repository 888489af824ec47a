/*
 * Looks up numbered messages in two parsed scripts, and swaps the card messages for those of
 * another language on request.
 */
#include "frontend/message_files.h"

#include "frame/text.h"
#include "frontend/dialogue.h"
#include "frontend/language.h"
#include "platform/report.h"

namespace {

constexpr Localized kCardMessageFiles{"scriptC/memcard.dat", "scriptC/memcardF.dat", "scriptC/memcardG.dat",
                                      "scriptC/memcardS.dat", "scriptC/memcardI.dat"};

std::string messageText(const CParsedScript& file, std::string_view fileName, int message) {
    // Numbers start at 0. The text is copied out, so it outlives a reload that releases the lines.
    if (message >= 0 && message < file.numLines()) return std::string(file.lines[message].token(0));
    reportBadFile(fileName, formatText("there is no message %d", message));
    return std::string(kMissingText);
}

}  // namespace

std::string infoText(int message) { return messageText(g_info, "info texts", message); }

std::string cardMessageText(int message) { return messageText(g_memCardMsg, "card messages", message); }

void reloadCardMessages() {
    const std::string_view path = kCardMessageFiles.at(languageIndex);
    // An index that names no language keeps the messages already loaded, since the path is tested
    // before the old lines are released.
    if (path.empty()) return;
    CParsedScript_releaseAllLines(g_memCardMsg);
    CParsedScript_loadScriptFromFile(g_memCardMsg, path);
}

/*
 * Puts the slot letter into a card message, wraps it and draws it, keeping the laid-out text
 * between frames.
 */
#include "frontend/screens/card_message.h"

#include "frontend/dialogue.h"
#include "frontend/message_files.h"
#include "frontend/text.h"

namespace {

constexpr int kMaxLines = 6;
constexpr float kEnlargement = 1.1f;

std::string text;
std::vector<TextLine> lines;

}  // namespace

void display_memCardMsg(CardMessage message, int value, float margin, float y, float lineStep, RwRGBA colour,
                        float scaleX, float scaleY) {
    // A new `value` alone changes nothing, so a caller that switches slots under one message must
    // set GLOBAL_TEXT_TEST.
    if (GLOBAL_TEXT_TEST || message != shownCardMessage) {
        GLOBAL_TEXT_TEST = false;
        shownCardMessage = message;
        text = substitute(cardMessageText(static_cast<int>(message)), {'A' - 1 + value});
        lines = wrapText(text, charactersPerLine(margin, kEnlargement * scaleX), kMaxLines);
    }
    printLines(text, lines, y, lineStep, colour, kEnlargement * scaleX, kEnlargement * scaleY);
}

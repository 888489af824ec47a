// The dialogue script fills g_charDialogs. The context word is its cursor: dialogue number * 256 + line number.
#include <cstdint>
#include <limits>

#include "frontend/dialogue.h"
#include "script/commands/command_table.h"
#include "script/object_catalogue.h"

namespace {

constexpr int kLinesPerDialogue = 256;
// Of dialogues, and of lines in one. Each count is a byte of the dialogue table, so a longer list is refused whole:
// n entries under a count of n mod 256 would be a table whose count and contents disagree.
constexpr int kMaxCount = 255;
// The highest cursor to which endDialog can add 256 without overflowing an int.
constexpr int kLastCursor = std::numeric_limits<int>::max() - kLinesPerDialogue;

int dialogueNumber(const Command& command) { return command.ctx < 0 ? -1 : command.ctx / kLinesPerDialogue; }

// The pointer leads into a vector that "num_chars:" refills, so it must not be kept beyond one
// handler.
CharDialogEntry* currentDialogue(const Command& command) {
    const int number = dialogueNumber(command);
    auto& entries = g_charDialogs.entries;
    return number >= 0 && number < static_cast<int>(entries.size()) ? &entries[number] : nullptr;
}

charDialogLine* currentLine(const Command& command) {
    CharDialogEntry* dialogue = currentDialogue(command);
    // A negative cursor gives a negative remainder, but then `dialogue` is null and the number is
    // never used as an index.
    const int number = command.ctx % kLinesPerDialogue;
    return dialogue && number < static_cast<int>(dialogue->lines.size()) ? &dialogue->lines[number] : nullptr;
}

void scriptExe_num_chars(Command& command) {
    const int count = command.popInt();
    if (count < 0 || count > kMaxCount) return command.refuse();
    // Drops all earlier dialogues, so this line has to come before those that fill the table.
    g_charDialogs.entries.assign(count, {});
    command.ctx = 0;
}

void scriptExe_begin_dialog(Command& command) {
    // An unknown name changes nothing, and the line still counts as accepted.
    if (Instance* speaker = findInstanceByUniqueName(command.popString())) {
        speaker->dialogueEntry = dialogueNumber(command);
    }
}

void scriptExe_num_scripts(Command& command) {
    const int count = command.popInt();
    CharDialogEntry* dialogue = currentDialogue(command);
    if (!dialogue || count < 0 || count > kMaxCount) return command.refuse();
    dialogue->lines.assign(count, {});
    command.ctx -= command.ctx % kLinesPerDialogue;
}

template <auto Field>
void scriptExe_dialog_text(Command& command) {
    // The table row picks the field. Text that arrives while the cursor is on no line is dropped.
    if (charDialogLine* line = currentLine(command)) line->*Field = std::string(command.popString());
}

template <int charDialogLine::*Field>
void setSpeechNumber(Command& command) {
    // Without exactly one argument the field is set to -1, not left as it was.
    if (charDialogLine* line = currentLine(command)) line->*Field = command.argsLeft() == 1 ? command.popInt() : -1;
}

void scriptExe_anim_script(Command& command) {
    charDialogLine* line = currentLine(command);
    if (!line) return;
    // Writes the whole array, so that a short list leaves no older clip behind it: the remaining
    // places get -1. Arguments beyond the array's size stay unread.
    for (std::int8_t& clip : line->animScript) {
        clip = static_cast<std::int8_t>(command.argsLeft() > 0 ? command.popInt() : -1);
    }
}

// Scripts count lines from 1. A negative number, or anything but a name and a number, means that nobody answers.
void setAnswer(Command& command, charDialogLine& line) {
    // Counted before the name is popped, which would lower the count.
    const bool named = command.argsLeft() == 2;
    const std::string_view name = command.popString();
    const int number = named ? command.popInt() : -1;
    if (number < 0) {
        line.nextSpeaker = kNoSlot;
    } else if (const Instance* speaker = findInstanceByUniqueName(name)) {
        line.nextSpeaker = static_cast<std::int16_t>(speaker->index);
    }
    // From counting by 1 to counting by 0: 1 becomes 0, and 0 becomes -1. The subtraction is done
    // in 64 bits because the lowest int minus 1 would overflow.
    line.nextLine = static_cast<std::int8_t>(std::int64_t{number} - 1);
}

// Also closes the line. The cursor never runs over into the next dialogue.
void scriptExe_next_speaker(Command& command) {
    if (charDialogLine* line = currentLine(command)) setAnswer(command, *line);
    if (command.ctx >= 0 && command.ctx % kLinesPerDialogue < kMaxCount) ++command.ctx;
}

void endDialog(Command& command) {
    if (command.ctx < 0 || command.ctx > kLastCursor) return command.refuse();
    command.ctx += kLinesPerDialogue;
}

}  // namespace

CommandTable dialogueCommands() {
    return {
        {"num_chars:", Needs::Nothing, exactly(1), scriptExe_num_chars},
        {"begin_dialog:", Needs::Nothing, exactly(1), scriptExe_begin_dialog},
        {"num_scripts:", Needs::Nothing, exactly(1), scriptExe_num_scripts},
        {"label_name:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::labelName>},
        {"dialog_text:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::textE>},
        {"dialog_textF:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::textF>},
        {"dialog_textG:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::textG>},
        {"dialog_textS:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::textS>},
        {"dialog_textI:", Needs::Nothing, exactly(1), scriptExe_dialog_text<&charDialogLine::textI>},
        {"speech_index:", Needs::Nothing, kAnyArgs, setSpeechNumber<&charDialogLine::speechIndex>},
        {"speech_length:", Needs::Nothing, kAnyArgs, setSpeechNumber<&charDialogLine::speechLength>},
        {"anim_script:", Needs::Nothing, kAnyArgs, scriptExe_anim_script},
        {"next_speaker:", Needs::Nothing, kAnyArgs, scriptExe_next_speaker},
        {"end_dialog:", Needs::Nothing, exactly(0), endDialog},
    };
}

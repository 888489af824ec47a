/*
 * Holds the state that the text boxes share: text, line layout, slide, pause and speech. beginBox
 * clears away an open box, setText or setLine supplies the words, and each layOutPage moves
 * START_POS on until isLastPage is true. destroy_Font rewinds all this but keeps the text.
 */
#include "frontend/box_state.h"

#include "frame/pad.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "platform/report.h"

namespace dialog {
namespace {

char charAt(int index) { return index < std::ssize(char_dialog) ? char_dialog[index] : '\0'; }

// Moves the cursor past the next line and returns that line's length.
int takeLine() {
    const int start = START_POS;
    END_POS = start + kLineLength - 1;

    int end = END_POS + 1;  // one past its last character
    int gap = 1;            // the space at which it breaks
    if (char_length < END_POS) {
        end = char_length;
    } else if (charAt(END_POS) == ' ') {
        end = END_POS;
    } else if (charAt(END_POS + 1) != ' ') {
        // Were kLineLength 10, "seven brave knights" would break at the space at 5: the line has
        // length 5 and the next starts at 6.
        const std::size_t space = std::string_view(char_dialog).substr(start, kLineLength).rfind(' ');
        if (space != std::string_view::npos) {
            end = start + static_cast<int>(space);
        } else {
            if (end > char_length) end = char_length;
            gap = 0;
        }
    }
    // Skipping the space can carry the cursor to char_length + 1, hence the >= in isLastPage.
    START_POS = end + gap;
    return end - start;
}

void forEachVoice(void (*action)(int channel)) {
    if (dialogChannel == kNoChannel) return;
    action(dialogChannel);
    if (SOUND_SURROUND) action(dialogChannel + 1);
}

// A hint holds its channel itself. A speaker holds his, and may use it for other sounds between his lines.
void stopSample() {
    // True only after playSample has counted off at least one frame and before it reaches the end.
    const bool sounding = dialog_length > 0 && dialog_length < dialog_length_original;
    if (sounding && MENU_FLAG) destroy3dSound(dialogChannel);
    if (sounding && NPCSPEAKING) {
        stopChannel(NPCSPEAKING->sound3d);
    }
    dialogChannel = kNoChannel;
}

}  // namespace

void beginBox() {
    if (CHAR_FLAG || MENU_FLAG) destroy_Font();
    // Set after destroy_Font, which turns control back on.
    ENABLE_CONTROL = false;
    GLOBAL_TEXT_TEST = true;
}

void setText(std::string text, int speechIndex) {
    char_dialog = std::move(text);
    char_length = static_cast<int>(char_dialog.size());
    // An index outside the bank becomes -1 with length 0, and playSample then does nothing.
    dialog_index = speechIndex >= 0 && speechIndex < std::ssize(speech) ? speechIndex : -1;
    dialog_length = dialog_length_original = dialog_index >= 0 ? speech[dialog_index].length : 0;
}

void setLine(int entry, int line) {
    const charDialogLine* found = findDialogLine(entry, line);
    const bool hasText = found && found->text();
    if (!hasText) reportBadFile("dialogue script", formatText("entry %d has no text for line %d", entry, line));
    setText(hasText ? *found->text() : std::string(kMissingText), found ? found->speechIndex : -1);
}

int layOutPage(int lines) {
    GLOBAL_TEXT_TEST = false;
    GLOBAL_TEXT_end_index.fill(-1);
    int characters = 0;
    for (int i = 0; i < lines && !isLastPage(); ++i) {
        GLOBAL_TEXT_start_index[i] = START_POS;
        // Despite its name, the array takes the line's length; rows left unused keep -1.
        characters += GLOBAL_TEXT_end_index[i] = takeLine();
    }
    return characters;
}

bool isLastPage() { return START_POS >= char_length; }

void slide(int& offset, int step, int end) {
    if (!ON) return;
    offset += step;
    // From 90 by 20 toward 100, the offset lands on 100, not 110, and the slide ends.
    if (offset < end) return;
    offset = end;
    ON = false;
}

bool pauseIfAsked() {
    // An unplugged controller opens the pause menu over a hint box. START is then that menu's alone.
    const bool startIsOurs = counter == Pause::Running && !CREDIT_MENU && !isPauseScreenUp();
    // PAD_ERROR pauses the box even when START belongs to another screen.
    if (!((padNedge & kPadStart) && startIsOurs) && !PAD_ERROR) return false;
    PAUSE_FROM_DIALOG = true;
    PAD_ERROR = false;
    renderText_state = BoxState::Paused;
    counter = Pause::Paused;
    forEachVoice(StopSound);
    return true;
}

bool resumeIfAsked() {
    if (counter != Pause::Resuming) return false;
    renderText_state = BoxState::Showing;
    counter = Pause::Running;
    forEachVoice(PlaySound);
    return true;
}

void playSample(int& channel, float volume, float fadeOff) {
    if (dialog_index < 0 || dialog_length <= 0) return;
    if (channel == kNoChannel) channel = create3dSound(speech[dialog_index], volume, fadeOff);
    if (channel == kNoChannel) {
        // With no channel to be had, the speech is given up, not tried again on the next call.
        dialog_length = 0;
        return;
    }

    const ScopedSoundVolume full(FX_ORIGINAL_VOLUME);
    updateSound(channel);
    // The length is in frames, so this must be called once a frame for the channel to be freed on
    // time.
    if (--dialog_length > 0) return;
    stopChannel(channel);
}

}  // namespace dialog

void destroy_Font() {
    using namespace dialog;
    // Must come first: it reads the flags, speaker and lengths that are cleared below.
    stopSample();
    NPCSPEAKING = {};
    dialog_index = dialog_length = dialog_length_original = 0;
    START_POS = 0;
    END_POS = kLineLength - 1;
    ON = true;
    xoffset = yoffset = 0;
    wait_timer = menu_wait_timer = kOpeningFrames;
    CHAR_FLAG = MENU_FLAG = INFO_FLAG = false;
    ENABLE_CONTROL = true;
    GLOBAL_TEXT_TEST = true;
    GLOBAL_TEXT_start_index = {};
    GLOBAL_TEXT_end_index = {};
}

void clearDialogText() {
    destroy_Font();
    char_dialog.clear();
    char_name.clear();
    char_length = 0;
}

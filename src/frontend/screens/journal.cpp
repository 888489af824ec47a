// The journal: a page for every level visited, which slides aside for the next.
#include "frame/level_request.h"
#include "frontend/level_titles.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/journal_pages.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"
#include "hero/stats.h"

namespace {

constexpr ByLanguage<float> kTitleX{250, 250, 250, 260, 260};
constexpr Localized kTotalGems{"TOTAL GEMS COLLECTED: %i", "TOTAL DES GEMMES : %i", "JUWELEN INSGESAMT: %i",
                               "TOTAL DE GEMAS: %i", "TOTALE GEMME: %i"};

constexpr int kNoPage = -1;
// A slide is 64 steps of 10, which is 640 in all. That has to equal the screen width, or the new
// page would jump when rest() sets the offset back to 0.
constexpr int kSlideFrames = 64;
constexpr int kSlideStep = 10;

// Named for the page being turned to; the picture itself moves the opposite way.
enum class Slide { Still, ToRightPage, ToLeftPage };

struct Journal {
    // The page turned to last. It changes as soon as a slide starts, not when it ends.
    int current = 0;
    // The two pages drawn side by side, one screen apart. They are equal while the journal is at
    // rest, and then just one is drawn.
    int left = 0;
    int right = 0;
    Slide slide = Slide::Still;
    int offset = 0;
    int slideTimer = kSlideFrames;
    bool ready = true;  // paging is allowed
    int wait = 60;      // frames before START or A can close it
} journal;

// The nearest page in that direction whose level has been visited.
int neighbourPage(int step) {
    // Unvisited levels are stepped over, and the search stops at either end without wrapping
    // round.
    for (int page = journal.current + step; page >= 0 && page < kJournalPages; page += step) {
        if (dorrelStats.levelVisited[getReverseLevel(page)] != 0) return page;
    }
    return kNoPage;
}

void printLine(float x, float y, std::string_view text, RwRGBA colour) {
    print_Text({x, y}, text, colour, kRowScale, kRowScale);
}

void drawHeading() {
    print_Text({kTitleX.current(), 40}, localize(kJournalText), kTitleColour, 1, 1);
    printLine(70, 90, substitute(localize(kOverallProgress), {getPercentageRatio()}), kTextColour);
    printLine(70, 120, substitute(localize(kTotalGems), {dorrelStats.totalGems}), kTextColour);
}

void turnPage() {
    // Left is tried first, so it wins if both are pressed and there is a page on that side.
    if (const int lower = neighbourPage(-1); wasPressed(kPadLeft) && lower != kNoPage) {
        journal.slide = Slide::ToLeftPage;
        // The old page moves to the right-hand place, one screen further on, so the pair starts
        // shifted back by a screen to keep it where it was. Turning right needs no such shift.
        journal.offset = -kScreenWidth;
        journal.right = journal.current;
        journal.left = journal.current = lower;
    } else if (const int higher = neighbourPage(1); wasPressed(kPadRight) && higher != kNoPage) {
        journal.slide = Slide::ToRightPage;
        journal.left = journal.current;
        journal.right = journal.current = higher;
    } else {
        return;
    }
    PAD_EVENT_SCROLL = true;
}

void slidePages() {
    journal.offset += journal.slide == Slide::ToLeftPage ? kSlideStep : -kSlideStep;
    // Keeps turnPage() out until rest() has run. On the last step the slide is already Still but
    // the offset is still a full screen, and rest() tidies that up in the next frame.
    journal.ready = false;
    if (--journal.slideTimer > 0) return;
    journal.slideTimer = kSlideFrames;
    journal.slide = Slide::Still;
}

void rest() {
    journal.ready = true;
    journal.offset = 0;
    // Drops the old page, which has just slid out of view.
    journal.left = journal.right = journal.current;
    if (neighbourPage(1) != kNoPage) drawPolygon({{600, 272}, {610, 282}, {600, 292}}, kHighlightColour);
    if (neighbourPage(-1) != kNoPage) drawPolygon({{40, 272}, {30, 282}, {40, 292}}, kHighlightColour);
}

void render_SubJournalLevelDisplay(RwV2d text, RwV2d box, float scroll, const JournalPage& page, RwRGBA colour) {
    const float x = text.x + scroll;
    if (x < -590 || x > 1230) return;
    printLine(x, text.y, page.title, colour);
    // The four lines stand 30 apart from 40 below the title; an empty one still takes up its row.
    float y = text.y + 40;
    for (const std::string& line : page.lines) {
        printLine(x, y, line, colour);
        y += 30;
    }
    drawFrame(rectAt(box.x + scroll, box.y, 540, 176), kHighlightColour);
}

void drawPage(int page, float x) {
    render_SubJournalLevelDisplay({x, 204}, {x - 20, 194}, journal.offset, readJournalPage(page), kTextColour);
}

// The caller passes the pad event flag to raise, which is all that differs between accepting and
// cancelling.
void backToPauseMenu(bool& sound) {
    sound = true;
    PAUSE_MENU_FLAG = true;
    JOURNAL_MENU_FLAG = false;
    // Also restores the 60 frames of waiting for the next visit.
    journal = {};
}

void leaveIfAsked() {
    if (padEventST() && journal.wait == 0) {
        menuOff();
        ENABLE_CONTROL = true;
        journal = {};
    } else if (wasReleased(kPadA) && journal.wait == 0) {
        backToPauseMenu(PAD_EVENT_SELECT);
    } else if (wasReleased(kPadB)) {
        backToPauseMenu(PAD_EVENT_CANCEL);
    }
}

}  // namespace

void render_JournalSubMenu() {
    drawRect(kWholeScreen, kPanelColour);
    render_Pad_Msg();
    if (journal.wait > 0) --journal.wait;
    // The flag asks for the journal to open at the current level's page. It is cleared at once, or
    // each frame would undo the player's paging.
    if (checkJournalLevel) journal.current = journal.left = journal.right = getLevel(level);
    checkJournalLevel = false;
    drawHeading();

    // Runs before the slide is looked at, so a press moves the pages in the same frame.
    if (journal.ready) turnPage();
    if (journal.slide == Slide::Still) {
        rest();
    } else {
        slidePages();
    }
    drawPage(journal.left, 70);
    if (journal.right != journal.left) drawPage(journal.right, 70 + kScreenWidth);
    leaveIfAsked();
}

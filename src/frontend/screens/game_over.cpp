// Game over: the picture fades to black under the title, holds, and the title darkens too. No button skips it.
#include "frame/clock.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "frontend/screens/widgets.h"
#include "frontend/text.h"

namespace {

constexpr Localized kTitle{"GAME OVER", "PARTIE TERMINEE", "ENDE", "FIN", "GAME OVER"};
constexpr ByLanguage<float> kTitleScale{2.0f, 1.5f, 2.0f, 1.0f, 1.0f};

constexpr int kFadedAlpha = 240;

enum class State { FadingIn, Darkening };

State state = State::FadingIn;

struct Sequence {
    RwRGBA color{0, 0, 0, 0};       // the backing
    RwRGBA color4{249, 180, 0, 0};  // the title
    int wait = 180;
} sequence;

// Both fades rest on every eighth frame.
bool isFadeFrame() { return framecnt % 8 != 0; }

void fadeIn() {
    if (isFadeFrame()) sequence.color4.alpha = ++sequence.color.alpha;
    if (sequence.color.alpha < kFadedAlpha) return;
    sequence.color.alpha = 255;
    state = State::Darkening;
}

void darken() {
    if (sequence.wait > 0) {
        --sequence.wait;
        return;
    }
    RwRGBA& title = sequence.color4;
    if (isFadeFrame() && title.red > 0) --title.red;
    if (isFadeFrame() && title.green > 0) --title.green;
    if (title.red > 0) return;

    GAME_OVER_FLAG = false;
    GET_MEMCARDMSG_FLAG = true;
    quitToTitle();
    sequence = {};
    state = State::FadingIn;
}

}  // namespace

void render_GameOver() {
    if (state == State::FadingIn) {
        fadeIn();
    } else {
        darken();
    }
    drawRect(kWholeScreen, sequence.color);
    print_TextCentered({0, 200}, localize(kTitle), sequence.color4, kTitleScale.current(), kTitleScale.current());
}

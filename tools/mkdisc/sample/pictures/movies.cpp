// The four start-up movies: a card each, which fades in and out to a chime.

#include "mkdisc/encode/movie_file.h"
#include "mkdisc/kit/disc.h"
#include "mkdisc/kit/synth.h"
#include "mkdisc/sample/pictures/emblems.h"

using namespace kit;

namespace {

constexpr int kWidth = 448, kHeight = 256;
// Seventeen steps, from -8 to 8. The sixteen fading ones last 2 frames each and the middle one 1 +
// 58, which makes 32 + 59 = 91 frames.
constexpr int kFadeSteps = 8, kFramesAStep = 2, kHeldFrames = 58;

// The card must be kWidth by kHeight, since these bounds are used to read it. Its clear parts are
// laid over black first, which is also the colour it fades from and to.
Bytes movieOf(const Image& card, const Sound& sound) {
    const Image picture = card.over(0x000000);
    // Kept at full brightness, so that each step is worked out from the original and rounding does
    // not add up.
    std::vector<RwRGBA> full;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) full.push_back(picture.pixel(x, y).bytes());
    }
    MovieEncoder movie(kWidth, kHeight);
    Bytes faded(full.size() * 3);
    for (int step = -kFadeSteps; step <= kFadeSteps; ++step) {
        // Rises from 0 to 8 and falls back to 0, so the first and last steps are black.
        const int brightness = kFadeSteps - std::abs(step);
        auto out = faded.begin();
        for (const RwRGBA& c : full) {
            // Multiplies before dividing, as brightness / kFadeSteps in whole numbers would be 0
            // for all but the middle step. A channel of 200 at step -4 gives 200 * 4 / 8 = 100.
            for (const int channel : {c.red, c.green, c.blue}) *out++ = std::uint8_t(channel * brightness / kFadeSteps);
        }
        movie.addFrame(faded);
        movie.repeatFrame(step == 0 ? kHeldFrames : kFramesAStep - 1);
    }
    return movie.finish(bothChannels(sound.pcm(kMovieSampleRate)));
}

// Keeps to the lower part of the card. The callers draw their picture above it, clear of the small
// line at 0.72.
Image titled(std::string_view small, std::string_view large) {
    return Image(kWidth, kHeight)
        .text(small, {0.5, 0.72}, 0.04f, 0x98a0c0)
        .text(large, {0.5, 0.85}, 0.095f, kCream, {.font = Font::Title});
}

Image notice() {
    return Image(kWidth, kHeight)
        .text("DORREL: LANTERN CROSSINGS", {0.5, 0.32}, 0.065f, kAmber, {.font = Font::Title})
        .text("This is the sample disc. Its pictures, models,", {0.5, 0.52}, 0.045f, kCream)
        .text("sounds and music were made when it was built.", {0.5, 0.62}, 0.045f, kCream);
}

Image storybook() {
    Image card = titled("FROM THE PAGES OF", "Tamble Tales");
    // The sign mirrors the x of each point, so one outline serves for both pages.
    for (const float side : {-1.0f, 1.0f}) {
        const Outline page = fitted(card,
                                    {{0.02 * side, -0.5},
                                     {0.02 * side, 0.35},
                                     {0.4 * side, 0.5},
                                     {0.9 * side, 0.42},
                                     {0.9 * side, -0.42},
                                     {0.4 * side, -0.35}},
                                    {0.5, 0.42}, 0.3f);
        // The red shape goes first and is 0.018 larger, so it shows as a cover around the page.
        card.shape(page, 0xa03848, 0.018f).shape(page, downwards(kCream, 0xd0b880));
    }
    return card.halo({0.5, 0.16}, 0.15f, kAmber).shape(fitted(card, star(4, 1, 0.25f), {0.5, 0.16}, 0.09f), 0xffffff);
}

Image workshop() {
    Image card = titled("MADE AT", "The Lampworks");
    drawLantern(card, {0.5, 0.4}, 0.4f);
    return card;
}

Image moth() {
    Image card = titled("BROUGHT TO YOU BY", "Moth Post");
    card.halo({0.5, 0.36}, 0.35f, 0x7080ff);
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](const Outline& outline) { return fitted(card, outline, {0.5, 0.38}, 0.26f); };
        card.shape(at({{0, 0}, {0.65 * side, -0.2}, {0.4 * side, -0.65}}), 0x9890d8, 0.03f)
            .shape(at({{0, 0}, {0.9 * side, 0.6}, {0.8 * side, 0}}), 0xd8d8f8, 0.03f)
            .dot(at({{0.6 * side, 0.2}})[0], 0.025f, kAmber)
            .stroke(at({{0, 0.3}, {0.1 * side, 0.6}, {0.28 * side, 0.72}}), 0.008f, kCream);
    }
    // The body comes last, to hide where the wings meet at (0.5, 0.38).
    return card.stroke({{0.5, 0.31}, {0.5, 0.5}}, 0.045f, 0x605898);
}

}  // namespace

RECIPE(movies) {
    // The notice gets an empty sound, while the other three wait 0.15 before their chime.
    disc.file("models/movies/legal.thp", movieOf(notice(), {}));
    disc.file("models/movies/tamble.thp", movieOf(storybook(), chime({67, 71, 74}, 0.16, 0.9).after(0.15)));
    disc.file("models/movies/qvg.thp", movieOf(workshop(), chime({69, 72, 76}, 0.16, 0.9).after(0.15)));
    disc.file("models/movies/qrv.thp", movieOf(moth(), chime({72, 76, 79, 84}, 0.12, 0.9).after(0.15)));
}

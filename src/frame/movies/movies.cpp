/*
 * Plays a fixed list of movies one after another, before anything else uses the display. The
 * display, sound interface and player are started once; then each movie is opened, given one heap
 * block for all its buffers, shown frame by frame and torn down again. A movie that cannot be
 * opened or loaded is passed over and the next one tried.
 */
#include "frame/movies/movies.h"

#include "frame/console_font.h"
#include "frame/movies/disc_watch.h"
#include "frame/movies/player.h"
#include "frame/movies/reading.h"
#include "frontend/screens/disc_error.h"
#include "platform/console/audio_interface.h"
#include "platform/console/demo_display.h"
#include "platform/console/os.h"

namespace {

constexpr int nmovies = 4;
constexpr std::string_view movies[nmovies] = {"models/movies/legal.thp", "models/movies/tamble.thp",
                                              "models/movies/qvg.thp", "models/movies/qrv.thp"};
// Runs parallel to movies: entry i says whether button A may end movie i.
constexpr bool skipable[nmovies] = {false, true, true, true};

constexpr int kPassesBeforeSkipping = 10;
constexpr const GXRenderMode& kMode = GXNtsc480Int;

void startDisplayAndSound() {
    DEMOInit(kMode);
    AIInit(nullptr);
    GXSetDispCopyGamma(0);
    THPSimpleInit(0);
    // The width is rounded up to a multiple of 16, so 640 stays 640 and 650 would become 656; a
    // pixel takes two bytes.
    fbSize = (kMode.fbWidth + 15) / 16 * 16 * kMode.xfbHeight * 2;
    XFONTInit(kMode.fbWidth, fbSize);
    XFONTSetFgColor(XFontColour::White);
}

// One picture to a retrace, until one cannot be had or the player skips the rest.
void showFrames(bool maySkip) {
    THPVideoInfo video;
    THPSimpleGetVideoInfo(video);
    const int x = (kMode.fbWidth - video.width) / 2;
    const int y = (kMode.efbHeight - video.height) / 2;

    std::uint32_t last = VIGetRetraceCount();
    bool done = false;
    for (int pass = 1; !done; ++pass) {
        DEMOPadRead();
        const std::uint16_t pressed = DemoPad[0].buttonDown;
        DEMOBeforeRender();
        // Any result but Done ends the movie, including NotRead after its last frame. The current
        // picture is still drawn once more.
        done = THPSimpleDecode() != THPDecodeResult::Done;
        THPSimpleDrawCurrentFrame(kMode, x, y, video.width, video.height);
        waitForRetraceAfter(last);
        DEMODoneRender();
        last = VIGetRetraceCount();

        if (pass == 1) THPSimpleAudioStart();
        // With a limit of 10, pass 11 is the first on which a press counts.
        if (maySkip && pass > kPassesBeforeSkipping && (pressed & kPADButtonA)) done = true;
        checkReboot();
        THPcheckDiscError();
    }
}

void playMovie(std::string_view path, bool maySkip) {
    if (!THPSimpleOpen(path)) return;
    void* block = OSAllocFromHeap(OSGetCurrentHeap(), THPSimpleCalcNeedMemory());
    if (!block) {
        refuseMovie("the movie needs more memory than there is");
    } else if (THPSimpleSetBuffer(block) && THPSimplePreLoad(false)) {
        showFrames(maySkip);
        // The order matters: THPSimpleLoadStop refuses while the sound is on, and THPSimpleClose
        // refuses while the movie is preloaded.
        THPSimpleAudioStop();
        THPSimpleLoadStop();
    }
    THPSimpleClose();
    OSFreeToHeap(OSGetCurrentHeap(), block);
}

}  // namespace

void playMPEG() {
    startDisplayAndSound();
    for (int i = 0; i < nmovies; ++i) playMovie(movies[i], skipable[i]);
    THPSimpleQuit();
    // The black setting takes effect at the retrace after VIFlush, hence the wait.
    VISetBlack(true);
    VIFlush();
    VIWaitForRetrace();
}

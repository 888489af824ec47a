/*
 * Runs the host window and its OpenGL context, and keeps the game's picture in a framebuffer of
 * its own. openWindow starts video, creates the context and shapes the picture, whose framebuffer
 * is then left bound for drawing. paintPicture and blackenPicture fill it, presentPicture copies
 * it to the window and consoleReadPicture reads it back. pumpWindow passes events on and reshapes
 * the picture when the window's size changes. The GL handles sit at file scope and die with the
 * context, so closeWindow resets them.
 */
#include "platform/console/host/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/console/host/input.h"
#include "platform/console/host/quiet.h"
#include "platform/console/windowless.h"

namespace {

constexpr const char* kTitle = "Dorrel: Lantern Crossings";
constexpr PictureSize kRoomySize{960, 720};  // for a desktop that can hold it
constexpr int kTitleBarRoom = 64;

struct Target {
    GLuint framebuffer = 0;
    GLuint colour = 0;
};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool offscreen = false;
bool drawing = true;

Target picture;
GLuint pictureDepth = 0;
PictureSize pictureSize = kScreenSize;
Target canvas;  // holds pixels from the processor on their way into the picture

// Lifts the engine's states that would spoil a clear or a copy, and puts them back with the picture bound.
class PlainState {
public:
    // The scissor box would cut both clears and blits, the colour mask clears. Declare an instance
    // before binding a texture, since the one to restore is read here. The framebuffer isn't
    // saved, because the picture's is the one to be left bound.
    PlainState() : scissor_(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetBooleanv(GL_COLOR_WRITEMASK, mask_);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    PlainState(const PlainState&) = delete;
    PlainState& operator=(const PlainState&) = delete;
    ~PlainState() {
        if (scissor_) glEnable(GL_SCISSOR_TEST);
        glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    }

private:
    bool scissor_;
    GLboolean mask_[4]{};
    GLint texture_ = 0;
};

// Works on the bound draw framebuffer and leaves the engine's own clear colour as it was. Scissor
// and mask still apply, so callers hold a PlainState.
void clearToBlack() {
    constexpr GLfloat kBlack[] = {0, 0, 0, 1};
    glClearBufferfv(GL_COLOR, 0, kBlack);
}

// The handles are made once; later calls replace only the storage. The framebuffer stays bound,
// and shapePicture relies on that to attach the depth buffer.
void shapeTarget(Target& target, PictureSize size) {
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.colour);
    }
    glBindTexture(GL_TEXTURE_2D, target.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
}

void shapePicture(PictureSize size) {
    const PlainState plain;
    pictureSize = size;
    shapeTarget(picture, size);
    if (!pictureDepth) glGenRenderbuffers(1, &pictureDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, pictureDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pictureDepth);
    glViewport(0, 0, size.width, size.height);
    // Fresh storage holds undefined pixels and the previous picture is gone, so a resize gives
    // black until something is drawn.
    clearToBlack();
}

PictureSize windowSize() {
    PictureSize size{};
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void followWindowSize() {
    const PictureSize outer = windowSize();
    const PictureSize size = fitPicture(outer.width, outer.height);
    if (size.width != pictureSize.width || size.height != pictureSize.height) shapePicture(size);
}

void setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

bool isFullScreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_ALT) &&
           (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER);
}

bool fail(const char* what, const char* why) {
    // Printed before closing, as the reason can point into SDL's error buffer, which the calls in
    // closeWindow may overwrite.
    std::fprintf(stderr, "dorrel: %s: %s\n", what, why);
    closeWindow();
    return false;
}

bool startVideo() {
    // Lives in a function of its own so that standard error is back before openWindow calls fail;
    // otherwise that message would be muted too.
    const QuietErrors quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// With no display, SDL falls back on drivers that show nothing; a player must ask for those by name.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// A renderer that runs on the processor pays for every pixel, so it starts at the console's own size.
PictureSize firstWindowSize() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe")) return kScreenSize;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // If the bounds can't be read, desktop stays zero and the small size is chosen. A desktop of
    // 1366 by 768 gets 640 by 480 as well, since 768 isn't above 720 + 64 = 784.
    return desktop.w > kRoomySize.width && desktop.h > kRoomySize.height + kTitleBarRoom ? kRoomySize : kScreenSize;
}

void showWindow() {
    const PictureSize size = firstWindowSize();
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowMinimumSize(window, kScreenSize.width / 2, kScreenSize.height / 2);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
}

void createWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the picture has its own
    window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenSize.width, kScreenSize.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
}

}  // namespace

bool openWindow(WindowKind kind) {
    offscreen = kind == WindowKind::Offscreen;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Set before startVideo, which picks the driver. The override priority beats a driver named in
    // the environment, and the hint also lets hasDisplay accept this one.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!startVideo()) return fail("cannot open a window", SDL_GetError());
    if (!hasDisplay()) return fail("cannot open a window", "there is no display");

    createWindow();
    if (!context) return fail("cannot start OpenGL 3.3", SDL_GetError());
    if (!offscreen) showWindow();
    SDL_GL_SetSwapInterval(0);  // the console keeps its own 60 Hz, whatever the monitor's rate
    SDL_StopTextInput();
    if (kind == WindowKind::FullScreen) setFullScreen(true);

    // followWindowSize reshapes only on a difference, so without this call a 640 by 480 window
    // would leave the picture with no framebuffer.
    shapePicture(kScreenSize);
    if (!offscreen) followWindowSize();
    return true;
}

// Copes with a half-opened window, as fail calls it at several stages. Deleting the context frees
// its GL objects, and the zeroed handles make shapeTarget generate new ones after a later
// openWindow.
void closeWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context = nullptr;
    window = nullptr;
    picture = canvas = {};
    pictureDepth = 0;
    pictureSize = kScreenSize;
}

void setDrawing(bool on) { drawing = on; }

bool videoHasOpenGl() { return context && drawing; }
PictureSize videoPictureSize() { return pictureSize; }

PictureSize fitPicture(int windowWidth, int windowHeight) {
    // Whole units keep the ratio exact: 1000 by 700 gives min(250, 233) = 233, so 932 by 699. The
    // floor of 1 keeps a tiny window from yielding an empty picture.
    const int unit = std::max(1, std::min(windowWidth / 4, windowHeight / 3));
    return {4 * unit, 3 * unit};
}

void paintPicture(std::span<const std::uint8_t> rgba) {
    const PlainState plain;
    if (!canvas.framebuffer) shapeTarget(canvas, kScreenSize);
    const auto [width, height] = kScreenSize;
    glBindTexture(GL_TEXTURE_2D, canvas.colour);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
    // The destination's top and bottom are swapped, because the pixels come top row first while
    // OpenGL counts rows from the bottom.
    glBlitFramebuffer(0, 0, width, height, 0, pictureSize.height, pictureSize.width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void blackenPicture() {
    if (!videoHasOpenGl()) return;
    const PlainState plain;
    clearToBlack();
}

void presentPicture() {
    if (!videoHasOpenGl()) return;
    if (offscreen) return glFlush();

    const PlainState plain;
    const PictureSize outer = windowSize();
    const auto [width, height] = pictureSize;
    const int x = (outer.width - width) / 2;
    const int y = (outer.height - height) / 2;
    // Rebinds drawing only; the copy reads from the picture, which stays bound for reading. In a
    // 1920 by 1080 window the picture is 1440 by 1080 and lands at x = 240, y = 0.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (outer.width != width || outer.height != height) clearToBlack();
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window);
}

bool pumpWindow() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // Alt+Enter is held back from the game, where Enter is A. Its repeats are dropped, or
        // holding it would flip the mode back and forth.
        if (!isFullScreenKey(event)) {
            handleInputEvent(event);
        } else if (!event.key.repeat) {
            setFullScreen(!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN));
        }
    }
    if (context) followWindowSize();
    return true;
}

Screenshot consoleReadPicture() {
    if (!videoHasOpenGl()) return {};
    const auto [width, height] = pictureSize;
    std::vector<std::uint8_t> rgba(4 * width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Screenshot shot{width, height, std::vector<std::uint8_t>(3 * width * height)};
    for (int y = 0; y < height; ++y) {
        // glReadPixels starts at the bottom row, so with 480 rows y = 0 copies row 479. The inner
        // loop leaves out each pixel's alpha byte.
        const std::uint8_t* from = &rgba[4 * width * (height - 1 - y)];
        for (int x = 0; x < width; ++x) std::copy_n(from + 4 * x, 3, &shot.rgb[3 * (width * y + x)]);
    }
    return shot;
}

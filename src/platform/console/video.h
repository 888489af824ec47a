// The video interface: the picture, the window that shows it, and the 60 retraces a second that pace the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

constexpr int kRetracesPerSecond = 60;

struct GXRenderMode {
    int fbWidth;
    int efbHeight;  // lines drawn
    int xfbHeight;  // lines shown
    bool deflicker;
};

inline constexpr GXRenderMode GXNtsc480Int{640, 480, 480, false};
inline constexpr GXRenderMode GXNtsc480IntDf{640, 480, 480, true};

void VIInit();

std::uint32_t VIGetRetraceCount();

// Waits for the next retrace. Each one mixes a frame of sound, lets the drive try again and takes in the window's
// events, so closing the window ends the program from inside this call.
void VIWaitForRetrace();

// Blanks the output from the next VIFlush() until it is switched back or the engine shows a frame.
void VISetBlack(bool black);
void VIFlush();

// The host has no command queue to tune and shows colours as they are.
inline void GXSetMisc(int /*token*/, std::uint32_t /*value*/) {}
inline void GXSetDispCopyGamma(int /*gamma*/) {}

// ---- Drawing with OpenGL (the engine)

// Whether an OpenGL 3.3 core context is current. If not, make no OpenGL call; videoShowFrame() still works.
bool videoHasOpenGl();

struct PictureSize {
    int width;
    int height;
};

// The picture is a framebuffer object with colour and 24-bit depth, always 4:3: as large as fits the window, or
// 640 x 480 without one. The console keeps it bound, with the viewport over all of it, and leaves every other
// OpenGL state as it finds it. Its size changes only during a retrace.
PictureSize videoPictureSize();

// Shows the picture and waits for the next retrace.
void videoShowFrame();

// ---- Drawing with the processor (the movies and the console font)

// Shows 640 x 480 pixels of BT.601 YCbCr, four bytes (Y, Cb, Y, Cr) to each pair. Does not wait.
void videoShowYCbCr(std::span<const std::uint8_t> frameBuffer);

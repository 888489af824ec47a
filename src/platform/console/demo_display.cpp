/*
 * Keeps an embedded buffer and two frame buffers of one size, and turns pad reads into held and
 * newly pressed buttons. DEMOInit() has to run first, since it gives the buffers their size. A
 * frame is then drawn into the embedded buffer, and DEMODoneRender() copies it to the current
 * frame buffer, blackens the embedded one, shows the copy and makes the other frame buffer
 * current.
 */
#include "platform/console/demo_display.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"

namespace {

GXRenderMode renderMode = GXNtsc480Int;
Bytes blackScreen;
Bytes embeddedBuffer;
Bytes frameBuffers[2];
int currentBuffer = 0;

void makeHeap() {
    std::byte* lo = OSInitAlloc(OSGetArenaLo(), OSGetArenaHi(), 1);
    // OSInitAlloc() has to come first, as it drops the old heaps and sets the limit of one that
    // this call uses up.
    OSSetCurrentHeap(OSCreateHeap(lo, OSGetArenaHi()));
    OSSetArenaLo(OSGetArenaHi());
}

}  // namespace

void DEMOInit(const GXRenderMode& mode) {
    OSInit();
    DVDInit();
    VIInit();
    PADInit();
    makeHeap();
    VISetBlack(false);
    VIFlush();

    renderMode = mode;
    // Two bytes to a pixel: the chroma bytes stay at 128 and the loop sets each even byte, the
    // luma, to 16, which together is black.
    blackScreen.assign(2 * mode.fbWidth * mode.xfbHeight, 128);
    for (std::size_t luma = 0; luma < blackScreen.size(); luma += 2) blackScreen[luma] = 16;
    embeddedBuffer = frameBuffers[0] = frameBuffers[1] = blackScreen;
    DemoPad = {};
}

const GXRenderMode& DEMOGetRenderMode() { return renderMode; }

std::span<std::uint8_t> DEMOGetEmbeddedBuffer() { return embeddedBuffer; }
std::span<std::uint8_t> DEMOGetCurrentBuffer() { return frameBuffers[currentBuffer]; }

// The copy of the frame before has left the embedded buffer ready.
void DEMOBeforeRender() {}

void DEMODoneRender() {
    GXCopyDisp(DEMOGetCurrentBuffer(), true);
    GXDrawDone();
    DEMOSwapBuffers();
}

void DEMOSwapBuffers() {
    videoShowYCbCr(DEMOGetCurrentBuffer());
    currentBuffer = 1 - currentBuffer;
}

void GXCopyDisp(std::span<std::uint8_t> frameBuffer, bool clear) {
    std::copy_n(embeddedBuffer.data(), std::min(embeddedBuffer.size(), frameBuffer.size()), frameBuffer.data());
    if (clear) embeddedBuffer = blackScreen;
}

void DEMOPadRead() {
    const auto ports = PADRead();
    for (int port = 0; port < kPadPorts; ++port) {
        // A port in error keeps only its error code, so stale buttons and sticks are not passed
        // on.
        const PADStatus status = ports[port].err == kPADErrorNone ? ports[port] : PADStatus{.err = ports[port].err};
        // The right side still sees the previous read: with 0x0100 held before and 0x0300 now,
        // buttonDown is 0x0200.
        DemoPad[port] = {status, static_cast<std::uint16_t>(status.button & ~DemoPad[port].status.button)};
    }
}

// A bare display and pad reader for what runs before the engine is up.
//
// Pictures are drawn into an embedded buffer and copied to one of two frame buffers, which are shown in turn.
// All three hold YCbCr as videoShowYCbCr() takes it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/console/pad.h"
#include "platform/console/video.h"

// Also brings up the drive and the pads, and makes a heap of the arena.
void DEMOInit(const GXRenderMode& mode);
const GXRenderMode& DEMOGetRenderMode();

std::span<std::uint8_t> DEMOGetEmbeddedBuffer();
std::span<std::uint8_t> DEMOGetCurrentBuffer();  // the one to be shown next

void DEMOBeforeRender();
void DEMODoneRender();   // copies, clears and swaps
void DEMOSwapBuffers();  // shows the current buffer at once; the caller keeps the pace

// Copies the embedded buffer and, with `clear`, blackens it. The copy is finished when this returns.
void GXCopyDisp(std::span<std::uint8_t> frameBuffer, bool clear);
inline void GXDrawDone() {}

struct DEMOPadStatus {
    PADStatus status;
    std::uint16_t buttonDown = 0;  // pressed since the read before
};

inline std::array<DEMOPadStatus, kPadPorts> DemoPad;

void DEMOPadRead();

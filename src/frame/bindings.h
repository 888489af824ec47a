// Button bindings: each of a controller's 24 inputs names a row of a table of callbacks. The rows are development
// controls; the game ships with every input bound to row 0, which does nothing.
#pragma once

#include <array>
#include <string_view>

#include "frame/pad.h"

struct padCBMessage {
    padDataStruct* pad = nullptr;
    bool m_bButtonPressed = false;
    bool m_bButtonDownEdge = false;
    bool m_bButtonUpEdge = false;
    int m_iPressure = 0;  // 0..255
};

struct padCBEntry {
    std::string_view name;
    void (*callback)(const padCBMessage& message, int arg, const padCBEntry& row) = nullptr;
};
inline std::array<padCBEntry, 50> g_padCB_TOC;

// A row of g_padCB_TOC for each input: left, right, up, down, B, X, Y, A; the left stick and then the right stick, each
// as left, right, up, down; L, two spares, R, Z, a spare, START, a spare.
using PadConfig = std::array<int, 24>;

inline PadConfig g_playerD1PadConfig{};      // run every frame
inline PadConfig g_dbTomAnimPadConfig{};     // the cutscene debugging controls
inline PadConfig g_preDbTomAnimPadConfig{};  // what they return to

void g_padCB_TOC_init();
void g_padCB_TOC_release();
void padConfig_release(PadConfig& config);

// Calls the bound row for every input that is down or has just been let go.
void g_padCB_TOC_exePadConfig(padDataStruct& record, const PadConfig& config, int arg);

// Fills `message` for one direction (+1 or -1) of one axis; true when the stick leans that way at all.
bool exePadConfig_getAnaAxisMsg(const padDataStruct& record, padCBMessage& message, PadAxis axis, int direction);

// The colour that covers the whole picture, and the controllers that fade it in and out.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

// The fade value is how much of the picture shows.
inline constexpr int kScreenCovered = 0;
inline constexpr int kScreenClear = 255;

// The colour, with the fade value in place of its alpha.
inline RwRGBA g_screenFadeColor{0, 0, 0, kScreenClear};

RwRGBA getScreenFadeColor();
void setScreenFadeColor(int red, int green, int blue);
int getScreenFade();
void setScreenFade(int value);  // clamped

// Covers the screen, calls `whenCovered` (if any) with the controller, holds, and uncovers it. The caller may attach a
// record of its own to the controller for the callback to read. Null, and no callback, when no slot is free.
Instance* fadeToColorInst_create(RwRGBA colour, int outFrames, int holdFrames, int backFrames,
                                 InstanceCode whenCovered);
Instance* fadeToBlackInst_create(int outFrames, int holdFrames, int backFrames, InstanceCode whenCovered);

void fadeToColorInst_code(Instance* self);

// Making, sizing and destroying the one camera, and whole-screen pictures outside the render pass.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A camera with a frame and targets of its own, or null.
RwCamera* CameraCreate(int width, int height, bool zBuffer);
void CameraDestroy(RwCamera* camera);

// Fits the camera's targets and view window to `rect`, or to the whole screen for null.
void CameraSize(RwCamera* camera, const ScreenRect* rect, float viewWindow, float aspectRatio);

// Shows one frame of the main camera: black, with whatever `draw` (which may be null) puts on it.
void showOnBlack(void (*draw)());

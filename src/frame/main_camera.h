// Making, sizing and destroying the one camera, and whole-screen pictures outside the render pass.
#pragma once

#include "platform/engine/fwd.h"

struct RwRect;

// A camera with a frame and targets of its own, or null.
RwCamera* CameraCreate(int width, int height, bool zBuffer);
void CameraDestroy(RwCamera* camera);

// Fits the camera's targets and view window to `rect` (null: as large as it is), or to an exclusive video mode.
void CameraSize(RwCamera* camera, const RwRect* rect, float viewWindow, float aspectRatio);

// Shows one frame of the main camera: black, with whatever `draw` (which may be null) puts on it.
// Without a camera it only waits for the retrace.
void showOnBlack(void (*draw)());

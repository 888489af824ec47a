// Cameras. Camera space is +z forward, +y up and +x to the screen's LEFT.
#pragma once

#include "platform/engine/frame.h"

struct RwRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

enum class RwRasterType { ZBuffer = 1, Camera = 2 };

// Names a part of the screen's colour or depth buffer. It holds no pixels of its own.
struct RwRaster {
    RwRasterType type = RwRasterType::Camera;
    RwRect rect;
    RwRaster* parent = nullptr;  // itself, until it is made a sub-raster
};

RwRaster* RwRasterCreate(int width, int height, RwRasterType type);
void RwRasterDestroy(RwRaster* raster);
void RwRasterSubRaster(RwRaster* raster, RwRaster* parent, const RwRect& rect);

struct RwCamera {
    Ref<RwFrame> frame;
    RwRaster* raster = nullptr;  // the rasters stay their creator's
    RwRaster* zRaster = nullptr;
    RwV2d viewWindow{1.0f, 1.0f};  // half the extent of the view at distance 1
    float nearPlane = 0.05f;
    float farPlane = 10.0f;
    float fogPlane = 5.0f;     // fog thickens linearly from here to the far plane
    RpWorld* world = nullptr;  // whose lights shine on what it draws
};

RwCamera* RwCameraCreate();
void RwCameraDestroy(RwCamera* camera);

inline void RwCameraSetViewWindow(RwCamera* camera, const RwV2d& window) { camera->viewWindow = window; }

// Clears colour and depth.
void RwCameraClear(RwCamera* camera, const RwRGBA& color);

// All drawing happens between these two, with the view as it was at the beginning. Depth values do not depend on the
// far plane, so updates with different far planes sort against each other. Fails for a camera without a frame.
bool RwCameraBeginUpdate(RwCamera* camera);
void RwCameraEndUpdate(RwCamera* camera);

// Shows the finished picture and waits for the next retrace.
void RwCameraShowRaster(RwCamera* camera);

/*
 * Builds the camera with its colour and depth targets, refits them to a new area and shows single
 * pictures outside the render pass. Each target is a view into a parent raster that owns the
 * pixels, so CameraSize can move and shrink it without allocating again. CameraDestroy accepts a
 * partly built camera, which is how CameraCreate cleans up after a failure.
 */
#include "frame/main_camera.h"

#include "frame/scene.h"
#include "frame/skeleton.h"
#include "platform/console/video.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace {

constexpr RwRGBA kBlack{0, 0, 0, 255};

// A target is a sub-raster of a parent that has the full size, so that it can be fitted to any part of the screen.
RwRaster* createTarget(int width, int height, RwRasterType type) {
    RwRaster* target = RwRasterCreate(0, 0, type);
    RwRaster* parent = RwRasterCreate(width, height, type);
    if (target && parent) {
        RwRasterSubRaster(target, parent, {0, 0, width, height});
        return target;
    }
    RwRasterDestroy(target);
    RwRasterDestroy(parent);
    return nullptr;
}

void destroyTarget(RwRaster*& target) {
    if (!target) return;
    // A raster with no parent of its own points at itself, and must not be destroyed twice. The
    // parent is read now because the target is about to go.
    RwRaster* parent = target->parent != target ? target->parent : nullptr;
    RwRasterDestroy(target);
    RwRasterDestroy(parent);
    target = nullptr;
}

// In a window the longer side gets the whole `extent`, and pixels are square.
RwV2d viewWindowFor(const RwRect& rect, float extent) {
    const auto width = static_cast<float>(rect.w);
    const auto height = static_cast<float>(rect.h);
    // With an extent of 0.5, a 640 x 480 area gives 0.5 by 0.375, and a 200 x 400 area gives 0.25
    // by 0.5.
    return width > height ? RwV2d{extent, extent * height / width} : RwV2d{extent * width / height, extent};
}

}  // namespace

RwCamera* CameraCreate(int width, int height, bool zBuffer) {
    RwCamera* camera = RwCameraCreate();
    if (!camera) return nullptr;
    camera->frame = RwFrameCreate();
    camera->raster = createTarget(width, height, RwRasterType::Camera);
    if (zBuffer) camera->zRaster = createTarget(width, height, RwRasterType::ZBuffer);
    // A missing depth target is a failure only when one was asked for.
    if (camera->frame && camera->raster && (!zBuffer || camera->zRaster)) return camera;
    CameraDestroy(camera);
    return nullptr;
}

void CameraDestroy(RwCamera* camera) {
    if (!camera) return;
    RwFrame* frame = camera->frame;
    camera->frame = nullptr;
    RwFrameDestroy(frame);
    destroyTarget(camera->raster);
    destroyTarget(camera->zRaster);
    RwCameraDestroy(camera);
}

void CameraSize(RwCamera* camera, const RwRect* rect, float viewWindow, float aspectRatio) {
    if (!camera) return;
    const RwVideoMode mode = RwEngineGetCurrentVideoMode();
    const RwRect current{0, 0, camera->raster->rect.w, camera->raster->rect.h};
    // An exclusive mode overrides the caller's rectangle, and with neither the present size is
    // kept. An empty area changes nothing, which also keeps zero out of the divisions in
    // viewWindowFor.
    const RwRect area = mode.exclusive ? RwRect{0, 0, mode.width, mode.height} : rect ? *rect : current;
    if (area.w <= 0 || area.h <= 0) return;

    for (RwRaster* target : {camera->raster, camera->zRaster}) {
        // The area is cut from the parent and not from the present view, so a camera that was
        // shrunk can grow again.
        if (target) RwRasterSubRaster(target, target->parent, area);
    }
    RwCameraSetViewWindow(
        camera, mode.exclusive ? RwV2d{viewWindow, viewWindow / aspectRatio} : viewWindowFor(area, viewWindow));
}

void showOnBlack(void (*draw)()) {
    if (!Scene.camera) {
        VIWaitForRetrace();
        return;
    }
    RwCameraClear(Scene.camera, kBlack);
    if (RwCameraBeginUpdate(Scene.camera)) {
        if (draw) draw();
        RwCameraEndUpdate(Scene.camera);
    }
    RsCameraShowRaster(Scene.camera);
}

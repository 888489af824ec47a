/*
 * Creates cameras and rasters, and opens and closes the one view that drawing uses.
 * RwCameraBeginUpdate puts a view made from the camera in `currentView`; RwCameraEndUpdate sends
 * what is batched and drops the view. RwCameraShowRaster then presents the picture.
 */
#include "platform/engine/camera.h"

#include "platform/console/video.h"
#include "platform/engine/engine.h"
#include "platform/engine/free_list.h"
#include "platform/engine/gl/device.h"
#include "platform/engine/gl/view.h"
#include "platform/engine/world.h"

RwRaster* RwRasterCreate(int width, int height, RwRasterType type) {
    auto* raster = createObject<RwRaster>();
    if (raster) *raster = {type, {0, 0, width, height}, raster};
    return raster;
}

void RwRasterDestroy(RwRaster* raster) { destroyObject(raster); }

void RwRasterSubRaster(RwRaster* raster, RwRaster* parent, const RwRect& rect) {
    raster->parent = parent;
    raster->rect = rect;
}

RwCamera* RwCameraCreate() { return createObject<RwCamera>(); }

void RwCameraDestroy(RwCamera* camera) {
    if (!camera) return;
    // The open view still points at this camera, so its update must end before the memory goes.
    if (currentView && currentView->camera == camera) RwCameraEndUpdate(camera);
    RpWorldRemoveCamera(camera->world, camera);
    destroyObject(camera);
}

void RwCameraClear(RwCamera* /*camera*/, const RwRGBA& color) {
    if (RwEngineIsSubmitting()) clearPicture(color);
}

bool RwCameraBeginUpdate(RwCamera* camera) {
    if (!camera || !camera->frame) return false;
    // Ends an update left open, whichever camera began it, so that its batch goes out before the
    // view is replaced.
    RwCameraEndUpdate(camera);
    // Without submission there is no view, yet the call succeeds.
    if (RwEngineIsSubmitting()) currentView.emplace(*camera);
    return true;
}

void RwCameraEndUpdate(RwCamera* /*camera*/) {
    flushBatch();
    currentView.reset();
}

void RwCameraShowRaster(RwCamera* /*camera*/) {
    flushBatch();
    videoShowFrame();
}

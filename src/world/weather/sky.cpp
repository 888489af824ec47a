#include "world/weather/sky.h"

#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/camera/game_camera.h"
#include "world/weather/weather.h"

namespace {

// How far the texture has slid so far.
struct FlatSky {
    float u = 0.0f;
    float v = 0.0f;
};

// One frame's slide along one axis. It jumps back by a whole repeat before the coordinates can grow coarse.
float slide(float& offset, float wind, float cameraMove) {
    const float shift = 0.5f * (wind / 21600.0f + 3.0f * cameraMove / 36.0f);
    offset += shift;
    const float wrap = offset > 1.0f ? -1.0f : offset < -1.0f ? 1.0f : 0.0f;
    offset += wrap;
    return shift + wrap;
}

}  // namespace

void flatSkyCode(Instance* self) {
    self->pos.x = campos[0].x;
    self->pos.z = campos[0].z;
    positionObject(self);

    auto& sky = record<FlatSky>(self);
    const RwV3d& move = cammove[camActiveCamera];
    atomicScrollTexture(self->atomic, slide(sky.u, wind_z, move.x), slide(sky.v, -wind_x, move.z));
}

void sphereSkyCode(Instance* self) {
    self->pos = campos[0];
    posRotObjectScale(self);
}

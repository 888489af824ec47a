#include "worlds/spirit/castle/boundary.h"

#include <cmath>

#include "frame/maths.h"
#include "hero/hero.h"
#include "world/camera/game_camera.h"
#include "world/level.h"

namespace {

constexpr float kDomeRadius = 15.0f;

// Heights from the world's middle.
constexpr float kPullBegins = -1.5f;
constexpr float kPullIsFull = -2.3f;
constexpr float kDomeEnds = -3.0f;
constexpr float kCameraStays = -4.5f;
constexpr float kBottom = -40.0f;
constexpr float kPastTheBottom = kBottom - 1.0f;

void keepUnderDome(RwV3d& pos) {
    const RwV3d offset = pos - WorldMiddle;
    if (lengthSquared(offset) > square(kDomeRadius)) pos = WorldMiddle + offset / RwV3dLength(offset) * kDomeRadius;
}

void dragDown(RwV3d& pos, float height) {
    RwV3d inward = horizontal(WorldMiddle - pos);
    const float distance = RwV3dNormalize(inward);
    // The sinking grows without bound toward the axis. Exactly on it the division would send him to minus infinity:
    // he goes past the bottom instead, and the next frame returns him to the start as from any depth below it.
    if (distance == 0.0f) {
        pos.y = std::fmin(pos.y, WorldMiddle.y + kPastTheBottom);
        return;
    }
    const float pull = height < kPullIsFull ? 1.0f : (height - kPullBegins) / -0.8f;
    const float step = 0.1f * pull * distance / kDomeRadius;
    pos.x += (inward.x + inward.z) * step;
    pos.z += (inward.z - inward.x) * step;
    pos.y -= (height - kPullBegins) / kPullBegins * 0.005f * kDomeRadius / distance;
}

}  // namespace

void lvl10Door_code2(Instance* /*self*/) {
    skyY = LevelMiddle.y + 50.0f;
    RwV3d& pos = dorrelInst->pos;
    const float height = pos.y - WorldMiddle.y;
    if (height >= kDomeEnds) keepUnderDome(pos);
    if (!(height < kPullBegins)) return;

    dragDown(pos, height);
    if (height < kCameraStays) camMode[camActiveCamera] = kCameraWatch;
    if (height < kBottom) {
        pos = StartPos;
        camMode[camActiveCamera] = kCameraFollow;
    }
}

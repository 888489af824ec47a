/*
 * Swaps a part's code for one that moves it or counts down frame by frame, and that ends by
 * replacing it with a blast of smoke.
 */
#include "worlds/medieval/thief_house_collapse.h"

#include <cmath>

#include "fx/bursts/cannon_fire.h"
#include "platform/engine/matrix.h"
#include "script/generic/motion.h"
#include "script/instance.h"

namespace {

struct FallingWall {
    Axis fallAxis = Axis::X;
    float fallAccel = 0.0f;
    float fallSpeed = 0.0f;
    bool fallen = false;
};

struct FallingRoof {
    RwV3d roofVelocity{0.0f, kGravity, 0.0f};
    int collapseTimer = 20;
};

struct CrumblingFloor {
    int collapseTimer = 10;
};

void vanishInSmoke(Instance* self) {
    RwMatrix upward = rotationMatrix(kAxisX, -90.0f);
    // The matrix was built from a rotation alone, so the place has to be filled in.
    upward.pos = self->pos;
    createFastSmokeBlast(upward, 32, 0.01f, 0.02f, 0.3f);
    del_inst(self);
}

}  // namespace

void toppleWall(Instance* wall, Axis fallAxis, float fallAccel) {
    if (!wall) return;
    record<FallingWall>(wall) = {fallAxis, fallAccel};
    wall->code = wallFallCode;
}

void dropRoof(Instance* roof) {
    if (roof) roof->code = roofFallCode;
}

void crumbleFloor(Instance* floor) {
    if (floor) floor->code = floorDestroyCode;
}

void wallFallCode(Instance* self) {
    auto& wall = record<FallingWall>(self);
    // Waits for the call after the wall passes 90 degrees, so that its last pose is placed first.
    if (wall.fallen) return vanishInSmoke(self);
    float& angle = wall.fallAxis == Axis::X ? self->angX : self->angZ;
    angle += wall.fallSpeed;
    // From upright at 0.09, the angle is 89.1 after 45 calls and 93.15 after 46.
    wall.fallSpeed += wall.fallAccel;
    wall.fallen = std::fabs(angle) > 90.0f;
    posRotObject(self);
}

void roofFallCode(Instance* self) {
    auto& roof = record<FallingRoof>(self);
    self->pos += roof.roofVelocity;
    roof.roofVelocity.y += kGravity;
    posRotObject(self);
    // From 20, the count drops below zero on the 21st call.
    if (--roof.collapseTimer < 0) vanishInSmoke(self);
}

void floorDestroyCode(Instance* self) {
    if (--record<CrumblingFloor>(self).collapseTimer < 0) vanishInSmoke(self);
}

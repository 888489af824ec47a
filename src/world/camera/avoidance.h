// Keeping the game camera out of things that have no collision geometry. Objects register while they update; the
// nearest one is used, and forgotten, by the next camera update.
#pragma once

#include "platform/engine/vector.h"

enum AvoidKind : int {
    kAvoidBehind = 0,   // the camera backs out of the sphere, away from the hero
    kAvoidInFront = 1,  // it comes out on the hero's side, as for any other number
    kAvoidWall = 3,
};

struct CameraAvoidance {
    static constexpr float kFar = 1000.0f;

    bool active = false;
    RwV3d pos;  // the sphere's centre, or a point of the wall
    float radius = kFar;
    float distance = kFar;  // from the camera
    int kind = kAvoidBehind;
    RwV3d normal;

    void reset() {
        active = false;
        radius = kFar;
        distance = kFar;
    }
};
inline CameraAvoidance cameraAvoid;

// `dist` is the caller's `camDist`. Nothing further away than 1.5 x `radius` registers.
void cameraAvoidWall(const RwV3d& point, const RwV3d& normal, float dist, float radius);
void cameraAvoidObject(const RwV3d& centre, int kind, float dist, float radius);

// Moves `from` along the line to `to` until it is clear of what registered, into `out`. False when it already is.
bool cameraAvoidObjectReposition(RwV3d& out, const RwV3d& from, const RwV3d& to, const RwV3d& centre, float radius);

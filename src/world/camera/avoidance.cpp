#include "world/camera/avoidance.h"

#include "frame/maths.h"

namespace {

bool registerCandidate(const RwV3d& pos, int kind, float dist, float radius) {
    if (dist >= 1.5f * radius || dist >= cameraAvoid.distance) return false;
    cameraAvoid.active = true;
    cameraAvoid.pos = pos;
    cameraAvoid.radius = radius;
    cameraAvoid.distance = dist;
    cameraAvoid.kind = kind;
    return true;
}

bool clearWall(RwV3d& out, const RwV3d& from, const RwV3d& line) {
    const float t = divideOrZero(dot(cameraAvoid.normal, cameraAvoid.pos - from), dot(cameraAvoid.normal, line));
    if (t <= 0.0f || t > 1.0f) return false;
    out = from + line * t;
    return true;
}

bool clearSphere(RwV3d& out, const RwV3d& from, const RwV3d& line, const RwV3d& centre, float radius) {
    const RwV3d offset = from - centre;
    const float a = lengthSquared(line);
    // A segment of no length (the arm of a camera that follows an object whose frame has no heading) gives no way
    // out of the sphere: the root would be 0 / 0, and its NaN would stay in the camera's damping for good. Nothing
    // is moved, so 0 is the true answer; a 1 would count as a hit, which damps the follow camera as for a wall
    // closing in, and it would leap where it should ease.
    if (lengthSquared(offset) > square(radius) || a == 0.0f) return false;

    const float b = 2.0f * dot(line, offset);
    const float c = lengthSquared(offset) - square(radius);
    const float root = std::sqrt(b * b - 4.0f * a * c);
    out = from + line * ((cameraAvoid.kind == kAvoidBehind ? -b - root : -b + root) / (2.0f * a));
    return true;
}

}  // namespace

void cameraAvoidWall(const RwV3d& point, const RwV3d& normal, float dist, float radius) {
    if (registerCandidate(point, kAvoidWall, dist, radius)) cameraAvoid.normal = normal;
}

void cameraAvoidObject(const RwV3d& centre, int kind, float dist, float radius) {
    registerCandidate(centre, kind, dist, radius);
}

bool cameraAvoidObjectReposition(RwV3d& out, const RwV3d& from, const RwV3d& to, const RwV3d& centre, float radius) {
    const RwV3d line = to - from;
    return cameraAvoid.kind == kAvoidWall ? clearWall(out, from, line) : clearSphere(out, from, line, centre, radius);
}

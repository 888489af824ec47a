/*
 * Moves the main camera once per update, either riding behind an instance or turning toward it
 * from a fixed place. CameraUpdate is the entry: it saves the old position, lets the damping
 * decay, runs the mode's routine and then forgets the registered obstacle. Both modes end in
 * placeCamera, which writes the engine frame and the per-slot copies that other code reads.
 * Objects to avoid must register again before each update.
 */
#include "world/camera/game_camera.h"

#include <numbers>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "frontend/screen_flags.h"
#include "hero/aura.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/camera.h"
#include "world/collision/spheres.h"
#include "worlds/carnival/mini_games.h"

namespace {

// Where the camera rides, from the middle of what it follows.
constexpr float kDistanceBehind = 0.25f;
constexpr float kHeightAbove = 0.045f;
constexpr float kPivotAhead = 0.01f;
constexpr float kCameraRadius = 0.015f;

// Taken off at each update. On a clear arm clearArm adds 0.01 x (1 - damping), so the two balance
// near 0.95.
constexpr float kDampDecay = 0.0005f;
constexpr float kSlowDamp = 0.04f;

// By level number.
constexpr float kViewDistances[] = {10, 7.6f, 7, 10, 10, 15, 10, 18, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 7};
// Needs as many rows as kViewDistances, whose size alone limits the index used for both.
constexpr float kFogDistances[] = {6, 2.1f, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0};

int distanceRow() { return level >= 0 && level < std::ssize(kViewDistances) ? level : 0; }

void setSkyFlags(unsigned flags) {
    if (collideSkyAtomic) collideSkyAtomic->flags = flags;
}

void placeCamera(int slot, const RwMatrix& matrix) {
    cameraMatrix() = matrix;
    RwFrameUpdateObjects(Scene.camera->frame);
    camra[slot] = matrix;
    cammove[slot] = campos[slot] - oldcampos[slot];
    camlook[slot] = matrix.at;
}

// Without a subject the camera keeps its present place and direction.
void watch(int slot, const Instance* subject) {
    RwV3d place = cameraMatrix().pos;
    if (subject) {
        camDamp[slot] += 0.05f * (1.0f - camDamp[slot]);
        camlook[slot] += (subject->pos - campos[slot] - camlook[slot]) * camDamp[slot];
        place = campos[slot];
    }
    placeCamera(slot, levelLookMatrix(place, camlook[slot]));
}

// Shortens the arm from `pivot` to `wanted` for whatever is in the way, and chooses how briskly the camera goes to its
// end: at once when a wall closes in, but back out slowly.
void clearArm(int slot, const RwV3d& pivot, RwV3d& wanted) {
    // Runs before the geometry test, so that the test covers the arm as already shortened.
    bool blocked =
        cameraAvoid.active && cameraAvoidObjectReposition(wanted, wanted, pivot, cameraAvoid.pos, cameraAvoid.radius);

    setSkyFlags(0);
    if (collide_obj_straight(pivot, wanted, kCameraRadius)) {
        blocked = true;
    } else {
        camDamp[slot] += 0.01f * (1.0f - camDamp[slot]);
    }
    // Restored before the early return below; otherwise the shell would stay without its collision
    // flag after a clear arm.
    setSkyFlags(kAtomicCollisionTest);
    if (!blocked) return;

    const float shortening = RwV3dDistance(pivot, campos[slot]) - RwV3dDistance(pivot, wanted);
    const float urgency = clampTo(shortening / kCameraRadius, 0.0f, 1.0f);
    // Coming in by 0.015 or more gives 0.04 + 0.96 = 1, a jump. Coming in by 0.0075 gives 0.28,
    // and moving out gives 0.04.
    camDamp[slot] = kSlowDamp + 0.96f * square(urgency);
}

// So that the player is not left looking at the inside of the hero's head.
void fadeNearLens(Instance* subject, float distance) {
    if (distance < kDistanceBehind) {
        // At a distance of 0.2 he shows at 0.67; below about 0.1 he is gone. The aura stays full
        // until he shows at less than a third.
        const float showing = std::fmax(1.0f - 6.6f * (kDistanceBehind - distance), 0.0f);
        subject->alpha = toInt(dorrel_alpha * showing);
        const float glow = std::sin(std::numbers::pi_v<float> * showing * 0.5f);
        aura_bri = glow > 0.5f ? 1.0f : glow * 2.0f;
    } else if (Dorrelfade) {
        aura_bri = 1.0f;
        subject->alpha = dorrel_alpha;
    }

    // Inside the circus cannon he is hidden by its code, which does not run under the pause menu.
    if (PAUSE_MENU_FLAG && (g_lvl06_flags & kLvl06RidingCannon)) {
        subject->alpha = 0;
        aura_bri = 0.0f;
    }
}

void follow(int slot, Instance* subject) {
    const RwMatrix& facing = subject->frame->matrix;
    RwV3d right = cross(kAxisY, facing.at);
    if (RwV3dNormalize(right) == 0.0f) right = unit(facing.right);  // facing straight up or down
    const RwV3d up = unit(cross(facing.at, right));

    const RwV3d pivot = subject->pos + facing.at * kPivotAhead + up * kHeightAbove;
    RwV3d wanted = subject->pos - facing.at * kDistanceBehind + up * kHeightAbove;
    clearArm(slot, pivot, wanted);

    const float present = RwV3dDistance(pivot, campos[slot]);
    // Only the length of the arm is damped. Its direction follows the subject at once.
    const float distance = present + (RwV3dDistance(pivot, wanted) - present) * camDamp[slot];
    campos[slot] = pivot + unit(wanted - pivot) * distance;

    RwMatrix matrix{right, up, facing.at, campos[slot]};
    SnapMatrix(matrix);
    placeCamera(slot, matrix);
    fadeNearLens(subject, RwV3dDistance(pivot, campos[slot]));
}

}  // namespace

RwMatrix& cameraMatrix() { return Scene.camera->frame->matrix; }

void CameraInitialise() {
    camDamp = {};
    camObjectToFollow = {};
    camActiveCamera = 0;
    gActiveCamera = Scene.camera;
    cameraAvoid = {};
}

// Also records the values, which is how CameraUpdate knows when they have changed.
void applyCameraDistances() {
    Scene.camera->farPlane = viewDist;
    Scene.camera->nearPlane = kNearClip;
    Scene.camera->fogPlane = fogDist;
    lastViewDist = viewDist;
    lastFogDist = fogDist;
}

void CameraUpdate(int slot) {
    if (!Scene.camera) return;
    if (viewDist != lastViewDist || fogDist != lastFogDist) applyCameraDistances();
    if (!gActivePads[0]) return;
    gActivePads[0]->analog = joinpad.analog;

    oldcampos[slot] = campos[slot];
    if (camDamp[slot] > 0.0f) camDamp[slot] -= kDampDecay;
    if (camDamp[slot] < 0.0f) camDamp[slot] = 0.0f;

    Instance* subject = instanceAt(camObjectToFollow[slot]);
    if (!isAlive(subject)) subject = nullptr;

    if (camMode[slot] == kCameraWatch) {
        watch(slot, subject);
    } else if (camMode[slot] == kCameraFollow && subject && subject->frame) {
        follow(slot, subject);
    }
    // registerCandidate accepts only something nearer than what it holds, so an old entry would
    // shut out later ones.
    cameraAvoid.reset();
}

void CameraSetFocus(int slot, int index) {
    if (slot >= 0 && slot < kCameraSlots) camObjectToFollow[slot] = index;
}

void setLevelViewdist() { viewDist = kViewDistances[distanceRow()]; }

void setLevelFogdist() { fogDist = kFogDistances[distanceRow()]; }

float smoothOut50(float x, float width) {
    // With x = 2 and width = 8, t is 0.25 and the result 8 x 0.25 x 0.75 = 1.5. A width of 0 gives
    // 0.
    const float t = divideOrZero(std::fmin(x, width), width);
    return width * t * (1.0f - t);
}

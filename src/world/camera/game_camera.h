// The camera outside cutscenes. It rides behind one object, normally the hero, or watches it from a fixed place.
#pragma once

#include <array>

#include "frame/scene.h"
#include "platform/engine/matrix.h"
#include "world/camera/avoidance.h"
#include "world/camera/snap_matrix.h"

inline constexpr int kCameraSlots = 5;
inline constexpr float kNearClip = 0.025f;

enum CameraMode : int {
    kCameraUnset = 0,
    kCameraWatch = 5,   // stays at `campos` and turns toward the object
    kCameraFollow = 6,  // rides behind it
};

// Everything is kept per slot, though the game only ever uses slot 0.
inline int camActiveCamera = 0;
inline std::array<CameraMode, kCameraSlots> camMode{};
inline std::array<RwV3d, kCameraSlots> campos{};
inline std::array<RwV3d, kCameraSlots> camlook{};  // a unit direction
inline std::array<RwV3d, kCameraSlots> oldcampos{};
inline std::array<RwV3d, kCameraSlots> cammove{};  // in this frame
inline std::array<RwMatrix, kCameraSlots> camra{};
inline std::array<int, kCameraSlots> camObjectToFollow{};  // an instance slot
inline std::array<float, kCameraSlots> camDamp{};          // 0..1; set it to 0 for a gentle start

inline RwCamera* gActiveCamera = nullptr;

// The values of viewDist and fogDist that the camera last took.
inline float lastViewDist = 0.0f;
inline float lastFogDist = 0.0f;

// The invisible shell that closes the level overhead. The camera alone passes through it.
inline RpAtomic* collideSkyAtomic = nullptr;

inline RwV3d& cameraPosition() { return campos[camActiveCamera]; }

// The main camera's frame: `at` looks into the screen, and `right` points to the screen's left.
RwMatrix& cameraMatrix();

void CameraInitialise();
void CameraUpdate(int slot);
void CameraSetFocus(int slot, int index);

// Hands viewDist and fogDist to the main camera.
void applyCameraDistances();

// The defaults for the level in `level`.
void setLevelViewdist();
void setLevelFogdist();

// A hump that is 0 at 0 and from `width` on, and `width` / 4 in the middle.
float smoothOut50(float x, float width);

// Hooks of the render pass, for a camera that has something of its own to draw.
inline void CameraRender() {}
inline void RenderOverlays() {}

// The cameras that cutscenes cut and glide between. Each is a placed object that keeps looking at its target; its
// `angX`, `angY` and `angZ` are not angles but the x, y and z of that direction.
#pragma once

#include <string>
#include <string_view>

#include "script/instance.h"

// Half the width of the view at distance 1, outside cutscenes.
inline constexpr float kDefaultViewWindow = 0.7f;

struct TomCamera {
    std::string name;
    float timeValue = 0.0f;
    float nearClip = 0.0f;
    float farClip = 0.0f;
    float fov = 0.0f;  // twice the view window
    float targetDist = 0.0f;
    InstanceRef target;  // a camera without one is never shown
};

inline std::string g_activeCameraName;
inline InstanceRef g_activeCameraInst;     // none while the game camera is in charge
inline InstanceRef g_glideFromCameraInst;  // none when the last cut left the game camera
inline bool g_glideToDorrelCam = false;    // the last cut goes back to the game camera
inline float g_totalGlideT = 0.0f;         // 0..1
inline float g_currentFOV = kDefaultViewWindow;
inline float g_fovAdj = 0.0f;  // of the debug zoom

// Makes the object a script camera: gives it a record, its code and its destroy callback.
TomCamera& makeScriptCamera(Instance* self, std::string_view name);

void camRot_update(Instance* self);
void camDestroyCode(Instance* self);

// Cuts to the camera of exactly that name, or back to the game camera for an empty one, gliding for `seconds`.
void setActiveCameraName(std::string_view name, float seconds);

// Takes the place of CameraUpdate while a script camera is active.
void tomCameraUpdate(int slot);

// Gives the view back to the game camera at once.
void releaseScriptCameras();

// Sets the main camera's view window. True when the camera is complete enough to draw with.
bool masterCameraResize(float viewWindow);

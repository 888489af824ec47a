// The game's side of the events.
#include "frame/cheats.h"
#include "frame/frame_plugin.h"
#include "frame/main/events.h"
#include "frame/main/frame_update.h"
#include "frame/main/start_up.h"
#include "frame/main_camera.h"
#include "frame/scene.h"
#include "frontend/settings.h"
#include "platform/engine/engine.h"

namespace {

// Answers the skeleton's events for the game: start-up, plug-ins, the 3D set-up, the camera's
// size, the frame and the teardown. RsEventHandler calls AppEventHandler first, and an event
// answered here, even with Error, does not reach the skeleton's own case; NotProcessed passes it
// on.
constexpr float kViewWindow = 0.7f;
constexpr float kAspectRatio = 4.0f / 3.0f;

bool initialize() {
    if (!RsInitialize()) return false;
    // RsInitialize assigns the whole of RsGlobal, so the sizes have to be filled in after it.
    if (RsGlobal.maximumWidth == 0) RsGlobal.maximumWidth = kScreenWidth;
    if (RsGlobal.maximumHeight == 0) RsGlobal.maximumHeight = kScreenHeight;
    g_controlConfig_init();
    dorCheat_init();
    return true;
}

bool attachPlugins() {
    // The chain stops at the first plug-in that fails, and the event then ends in Error.
    return RpWorldPluginAttach() && RpSkinPluginAttach() && RpHAnimPluginAttach() && RpRandomPluginAttach() &&
           RpCollisionPluginAttach() && RpMatFXPluginAttach() && RpMorphPluginAttach() && skeletonFramePluginAttach();
}

}  // namespace

RsEventStatus AppEventHandler(RsEvent event, const void* data) {
    switch (event) {
    case RsEvent::Initialize: return statusOf(initialize());
    case RsEvent::PluginAttach: return statusOf(attachPlugins());
    case RsEvent::EngineStart: return statusOf(_TEMPinitialise3D());
    case RsEvent::InputDeviceAttach: break;  // the controller is polled
    case RsEvent::CameraSize:
        CameraSize(Scene.camera, static_cast<const RwRect*>(data), kViewWindow, kAspectRatio);
        break;
    case RsEvent::Idle: _idle(); break;
    case RsEvent::EngineTeardown: tearDownGame(); break;
    default: return RsEventStatus::NotProcessed;
    }
    return RsEventStatus::Processed;
}

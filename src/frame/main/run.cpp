/*
 * Takes the game from the start-up movies through its frames to shutdown, with RsEventHandler
 * doing the work of each stage. Arguments are sent twice, before and after the engine starts, as
 * different events. The camera is fitted once the video mode can be asked for, and then Idle is
 * sent once per turn of the loop until RsGlobal.quit is set.
 */
#include "frame/main/run.h"

#include "frame/main/events.h"
#include "frame/memory.h"
#include "frame/movies/movies.h"
#include "frame/pad.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace {

// The movie player helps itself to the arena, and all that it took is dropped at once.
void playStartUpMovies() {
    _rwDolphinHeapSave();
    playMPEG();
    _rwDolphinHeapRestore();
}

void sendArguments(RsEvent event, std::span<const char* const> arguments) {
    for (const char* argument : arguments) RsEventHandler(event, argument);
}

void fitCameraToVideoMode() {
    const RwVideoMode mode = RwEngineGetCurrentVideoMode();
    RsGlobal.maximumWidth = mode.width;
    RsGlobal.maximumHeight = mode.height;
    const RwRect screen{0, 0, mode.width, mode.height};
    RsEventHandler(RsEvent::CameraSize, &screen);
}

}  // namespace

int runGame(std::span<const char* const> arguments) {
    playStartUpMovies();
    if (RsEventHandler(RsEvent::Initialize) == RsEventStatus::Error) return 0;
    sendArguments(RsEvent::PreInitCommandLine, arguments);

    // An engine that fails to start skips its teardown, but Terminate is still sent to match
    // Initialize.
    if (RsEventHandler(RsEvent::EngineStart) != RsEventStatus::Error) {
        sendArguments(RsEvent::CommandLine, arguments);
        fitCameraToVideoMode();
        while (!RsGlobal.quit) {
            _handlePad();
            SkyOrAllPads();
            RsEventHandler(RsEvent::Idle);
        }
        RsEventHandler(RsEvent::EngineTeardown);
    }
    RsEventHandler(RsEvent::Terminate);
    return 0;
}

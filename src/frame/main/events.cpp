// The skeleton's side of the events: what any application on this console needs.
#include "frame/main/events.h"

#include "frame/archive.h"
#include "frame/memory.h"
#include "frame/pad.h"
#include "platform/console/card.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/console/pad.h"
#include "platform/console/video.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"

namespace {

// Starts the console and the engine, stops them, and gives the default answers to events.
// RsEventHandler asks AppEventHandler first and calls handleInSkeleton when the game answers
// NotProcessed. psInitialize passes MemoryFunctions to the memory system, and RwEngineInit uses it
// afterwards, so RsInitialize has to run before RsRwInitialize.
constexpr int kMiscTransformFlush = 1;
constexpr std::uint32_t kFlushSafe = 8;

RwMemoryFunctions MemoryFunctions;

bool psInitialize() {
    GXSetMisc(kMiscTransformFlush, kFlushSafe);
    OSInit();
    DVDInit();
    VIInit();
    PADInit();
    CARDInit();
    SkyAttachControllers();
    return DolphinInitMemorySystem(MemoryFunctions);
}

[[noreturn]] void psTerminate() { OSPanic("gcn", 1050, "The End."); }

// There is only one.
bool psSelectDevice() { return true; }

// NotProcessed counts as success: an event that nobody wants stops nothing.
bool succeeds(RsEvent event) { return RsEventHandler(event) != RsEventStatus::Error; }

// Each word names a file to load.
void splitCommandLine(std::string_view text) {
    while (!text.empty()) {
        const std::string word(text.substr(0, text.find(' ')));
        if (!word.empty()) RsEventHandler(RsEvent::FileLoad, word.c_str());
        // The space goes with the word, except after the last one. "a  b" is cut to " b", then to
        // "b" by way of an empty word, which loads nothing.
        text.remove_prefix(word.size() < text.size() ? word.size() + 1 : word.size());
    }
}

RsEventStatus handleInSkeleton(RsEvent event, const void* data) {
    switch (event) {
    case RsEvent::CommandLine:
        if (data) splitCommandLine(static_cast<const char*>(data));
        return RsEventStatus::Processed;
    case RsEvent::InitDebug: return RsEventStatus::Processed;
    case RsEvent::RegisterImageLoader: return statusOf(RwImageRegisterImageFormat("png", RtPNGImageRead));
    case RsEvent::EngineStart: return statusOf(RsRwInitialize());
    case RsEvent::EngineTeardown: RsRwTerminate(); return RsEventStatus::Processed;
    case RsEvent::SelectDevice: return statusOf(psSelectDevice());
    case RsEvent::Initialize: return statusOf(RsInitialize());
    // psTerminate does not return, so the case cannot fall into the next.
    case RsEvent::Terminate: psTerminate();
    default: return RsEventStatus::NotProcessed;
    }
}

}  // namespace

RsEventStatus RsEventHandler(RsEvent event, const void* data) {
    const RsEventStatus status = AppEventHandler(event, data);
    // Set whatever the game answered.
    if (event == RsEvent::Quit) RsGlobal.quit = true;
    return status == RsEventStatus::NotProcessed ? handleInSkeleton(event, data) : status;
}

bool RsInitialize() {
    // Members not named here go back to their defaults.
    RsGlobal = {.appName = "Dorrel: Lantern Crossings"};
    return psInitialize();
}

bool RsRwInitialize() {
    if (!RwEngineInit(&MemoryFunctions, 0, kResourceArenaSize)) return false;
    DolphinInstallFileSystem();
    RsEventHandler(RsEvent::InitDebug);
    // Plug-ins enlarge the engine's objects, so they have to be attached before RwEngineOpen.
    if (!succeeds(RsEvent::PluginAttach) || !succeeds(RsEvent::InputDeviceAttach)) return false;

    if (!RwEngineOpen()) {
        RwEngineTerm();
        return false;
    }
    if (!succeeds(RsEvent::SelectDevice) || !RwEngineStart()) {
        // An engine that was opened has to be closed before RwEngineTerm; one that failed to open,
        // above, is just terminated.
        RwEngineClose();
        RwEngineTerm();
        return false;
    }
    RsEventHandler(RsEvent::RegisterImageLoader);
    return true;
}

void RsRwTerminate() {
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
}

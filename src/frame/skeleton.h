// The application's own record and the few services that stand between the game and the console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

// The numbered events that drive the program.
enum class RsEvent {
    CameraSize = 0,
    CommandLine = 1,
    FileLoad = 2,
    InitDebug = 3,
    InputDeviceAttach = 4,
    PluginAttach = 8,
    RegisterImageLoader = 9,
    EngineStart = 12,
    EngineTeardown = 13,
    SelectDevice = 14,
    Initialize = 15,
    Terminate = 16,
    Idle = 17,
    KeyUp = 19,
    Quit = 20,
    PreInitCommandLine = 25,
};

enum class RsEventStatus { Error = 0, Processed = 1, NotProcessed = 2 };

struct RsInputDevice {
    enum class Type { Keyboard, Mouse, Pad };

    Type type = Type::Keyboard;
    bool used = false;
    RsEventStatus (*handler)(RsEvent event, const void* data) = nullptr;
};

struct RsGlobalRecord {
    std::string_view appName;
    int maximumWidth = 0;
    int maximumHeight = 0;
    bool quit = false;
    RsInputDevice keyboard{RsInputDevice::Type::Keyboard};
    RsInputDevice mouse{RsInputDevice::Type::Mouse};
    RsInputDevice pad{RsInputDevice::Type::Pad};
};
inline RsGlobalRecord RsGlobal;

// Shows the finished frame and waits for the retrace.
void RsCameraShowRaster(RwCamera* camera);

// The console has nowhere to show an error, so this shows nothing.
void RsErrorMessage(std::string_view text);

// A path as the disc wants it: no leading "./", and "/" for every backslash and colon.
std::string RsPathnameCreate(std::string_view path);

// Models find their textures through _setTexturePath; there is no search path to set.
inline bool RsSetModelTexturePath() { return true; }

// The time base in milliseconds. For pacing the loading bar only: game code counts frames.
std::uint32_t psTimer();

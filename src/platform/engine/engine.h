// Starting and stopping the engine: Init, plug-ins, Open, Start, and back down through Stop, Close, Term.
// Everything but drawing also works without any of it, which is how most tests use the engine.
#pragma once

#include <cstddef>

#include "platform/engine/memory.h"
#include "platform/engine/vector.h"

// Each fails when called out of turn. Null memory functions mean the C library's.
bool RwEngineInit(const RwMemoryFunctions* memory, unsigned flags, std::size_t resourceArenaSize);
bool RwEngineOpen();
bool RwEngineStart();
bool RwEngineStop();
bool RwEngineClose();
bool RwEngineTerm();

// Between Init and Open. `open` runs in RwEngineOpen, which fails if it does; `close` runs in RwEngineClose.
bool RwEngineRegisterPlugin(bool (*open)(), void (*close)());

// These parts are built in, so attaching one only checks that it is the time for it: between Init and Open.
bool RpWorldPluginAttach();
bool RpSkinPluginAttach();
bool RpHAnimPluginAttach();
bool RpRandomPluginAttach();
bool RpCollisionPluginAttach();
bool RpMatFXPluginAttach();
bool RpMorphPluginAttach();

struct RwVideoMode {
    int width = 640;
    int height = 480;
    bool exclusive = true;  // the whole screen, not a window on it
};

// The screen as the game sees it, whatever the size of the window.
constexpr RwVideoMode RwEngineGetCurrentVideoMode() { return {}; }

// With submission off, or without an OpenGL context, draw calls return at once and nothing else changes.
// It is on by default. Switch it between frames.
void RwEngineSetSubmission(bool on);
// Whether draw calls reach the screen. Drawing code may skip work that only builds vertices when they do not.
bool RwEngineIsSubmitting();

// The colours for diagnostic text.
struct RtCharset {
    RwRGBA foreground;
    RwRGBA background;
};

RtCharset* RtCharsetCreate(const RwRGBA& foreground, const RwRGBA& background);
void RtCharsetDestroy(RtCharset* charset);

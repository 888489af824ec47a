// The event protocol that drives the program. The game is asked first; the skeleton handles what the game leaves.
#pragma once

#include <cstddef>

#include "frame/skeleton.h"

// For open files, above all: no file of the archive can be larger.
inline constexpr std::size_t kResourceArenaSize = 4 << 20;

constexpr RsEventStatus statusOf(bool success) { return success ? RsEventStatus::Processed : RsEventStatus::Error; }

// `data` is an RwRect for CameraSize, a C string for the command-line and file events, and otherwise unused.
RsEventStatus RsEventHandler(RsEvent event, const void* data = nullptr);
RsEventStatus AppEventHandler(RsEvent event, const void* data);

// Brings up the console's libraries, the controllers and memory.
bool RsInitialize();

// Starts the engine with its plug-ins and the archive, and stops it again.
bool RsRwInitialize();
void RsRwTerminate();

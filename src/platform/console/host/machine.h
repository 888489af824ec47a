// What the console's parts know of one another. Nothing outside the console layer includes the headers of this folder.
#pragma once

#include <filesystem>

#include "platform/console/windowless.h"

struct Machine {
    bool windowed = false;  // paced by the host's clock, with the host's keyboard, gamepad and speakers
    char** arguments = nullptr;

    std::filesystem::path discFolder;
    std::filesystem::path cardFolder;
    std::filesystem::path hostFolder;

    std::function<void()> retraceHook;
    std::function<void(Shutdown)> shutdownHook;
};

inline Machine machine;

// False, with a line on standard error, when there is no such folder.
bool insertDisc(const std::filesystem::path& folder);

// Makes an empty card A unless there is a card in either slot.
void makeFirstCard();

// Tries the reads that the drive is holding on to.
void serviceDrive();
DriveState currentDriveState();

[[noreturn]] void shutDown(Shutdown how);

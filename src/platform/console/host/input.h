// The host's keyboard and first gamepad, as the controller in port 0.
#pragma once

#include <string_view>

#include "platform/console/pad.h"

union SDL_Event;

void openHostInput();
void closeHostInput();
void handleInputEvent(const SDL_Event& event);

PADStatus readHostPad();
bool readHostResetButton();

// Call it at every retrace: a gamepad is only ever told to rumble for a moment, so that it stops if the game does.
void driveHostMotor(bool run);

// The layout, as --help prints it.
std::string_view controlsHelp();

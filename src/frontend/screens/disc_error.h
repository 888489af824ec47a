// The console's two interruptions: its reset button and trouble with the disc.
#pragma once

#include <string_view>

// Restarts the console when its reset button is released.
void checkReboot();

// While the drive reports a problem, holds the whole game on a message.
void checkDiscError();

void render_DiskErrorMsg(std::string_view line1, std::string_view line2, std::string_view line3);

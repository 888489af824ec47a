// Switches the console on for a player: the command line, the window, the gamepad and the sound device.
#pragma once

// The first thing that main() does. Answers --help, a bad option, a missing disc or a missing display with a
// message, and exits. The arguments must last for the whole run: a hot reset starts the program again with them.
void consolePowerOn(int argc, char** argv);

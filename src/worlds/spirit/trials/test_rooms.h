// The rooms of the four spirit tests.
#pragma once

// Spectres still to be destroyed while that test runs, else 0. The objectives HUD shows it.
inline int spectresToGo = 0;

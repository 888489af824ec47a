// The noise of the machine halls.
#pragma once

void init_Level12AmbianceSound();

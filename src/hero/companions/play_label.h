// Starts a cutscene label from code, once the level is running.
#pragma once

#include <string_view>

struct Instance;

// Plays the label on the (delay + 1)th update from now, parking the hero if asked to.
void setup_playLabel(std::string_view label, int delay, bool parkHero);

void playLabelCode(Instance* object);

// Starts a cutscene label from code, once the level is running.
#pragma once

#include <string_view>

struct Instance;

// Plays the label on the (delay + 1)th update from now, parking the hero if asked to.
void setup_playLabel(std::string_view label, int delay, bool parkHero);

// The scene that a level keeps for its way on: a boss's door opening, or a rescued character's thanks.
inline void playStartScene(int delay = 0) { setup_playLabel("start", delay, false); }

void playLabelCode(Instance* object);

// The noise of the machine halls, until the power goes down.
#pragma once

struct Instance;

void init_Level12AmbianceSound();
void Level12AmbianceSoundUpdate(Instance* self);

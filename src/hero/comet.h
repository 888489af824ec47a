// The comet boost: its energy, glow, sound and clip.
#pragma once

struct Instance;

// One frame of the boost, with or without its button. True while it drives him.
bool updateComet(Instance* hero, bool buttonHeld);

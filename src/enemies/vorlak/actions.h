// The small things that many of Vorlak's states do.
#pragma once

#include "enemies/vorlak/vorlak.h"

// Twice as much on hard.
int forDifficulty(int hitPoints);

// Blends into a clip, unless it is running or he is flinching.
void vorlakAnim(Instance* boss, int clip);

// Counts the state's timer down. True when it has run out.
bool stateTimer(Instance* boss);

// Each of these takes effect in the next frame.
void changeState(Vorlak& boss, VorlakState state, int frames);
void flyOff(Vorlak& boss, int frames);  // toward a random point of the arena
void startPlasma(Vorlak& boss);

// A line of the voices bank, from where he is.
void sayLine(const Instance* boss, int voice, int frames);

// One time in two.
void maybeGroan(const Instance* boss);

// Beams from both hands, `girth` wide: down to beamTarg for the rest of the state, or a short burst at the hero.
struct BeamGirth {
    float base;
    float wave;
};
void fireBeamsDown(Instance* boss, BeamGirth girth);
void fireBeamsAtHero(Instance* boss, BeamGirth girth, int frames);

// Hits the hero, and shows it in green.
void scorchHero(Instance* boss);

// The three seconds in which the arena is blown apart, between Vorlak's dive into the pit and his return as a giant.
#pragma once

struct Instance;

// Starts it, and parks the boss until it is over.
void removeVorlakDome(Instance* boss);
void vorlakExplodingDomeCode(Instance* self);

// Replaces the dome with four rings of sixteen flying segments.
void vorlakBlowTheDome(Instance* dome);

// For draw callbacks that lay a picture along a ribbon in their own way.
#pragma once

struct Instance;
struct Particle;

// Which column of the picture a node shows.
using RibbonColumn = float (*)(const Particle& node);

// As string_particles_drawcode, with a column for every node after the one at which a ribbon starts.
void drawRibbons(Instance* pool, RibbonColumn columnOf);

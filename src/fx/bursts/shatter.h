// Showers of pieces, for things that break.
#pragma once

struct Instance;

// Throws `count` pieces of a model from the object, with its momentum.
void explodeAtomicsMomentum(Instance* source, int count, int model, int bounces, float radius, float outward, float up,
                            float spin, float gravity);

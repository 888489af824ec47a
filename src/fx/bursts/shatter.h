// Showers of pieces, for things that break. The pieces bounce on the world, and fade once `bounces` are used up.
#pragma once

#include "script/instance.h"

// May be added to the count of the first two creators: the pieces are half transparent, and last half as long.
inline constexpr int kPiecesTranslucent = 0x40000000;

// Throws `count` copies of a catalogue model from within `radius` of a point. `outward` scales a piece's offset into
// its speed; `up` and `spin` are the most that one gets; `gravity` is positive.
void explodeAtomics(const RwV3d& centre, int count, int model, int bounces, float radius, float outward, float up,
                    float spin, float gravity);

// The same from an object, adding its `vel`.
void explodeAtomicsMomentum(Instance* source, int count, int model, int bounces, float radius, float outward, float up,
                            float spin, float gravity);

// The same with a velocity to add, and a scale. These pieces land in silence.
void explodeAtomicsPush(const RwV3d& centre, int count, int model, int bounces, const RwV3d& push, float radius,
                        float outward, float up, float spin, float gravity, float scale);

void atomicExplodeCode(Instance* piece);
void atomicFadeCode(Instance* piece);

// A burst of falling sprites that lasts `life` frames. Returns the pool's slot.
int explodeParticle(const RwV3d& centre, int count, RwTexture* texture, int life, float size, float radius,
                    float speed);
void partExplodeCode(Instance* self);

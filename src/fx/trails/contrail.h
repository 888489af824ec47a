// Smoke or sparks left behind a moving object: a sprite a frame while it lives.
#pragma once

#include "script/instance.h"

// The trail lasts `linger` frames after its owner. A sprite starts at 1 to 2 times `size`, with up to `jitter` of speed
// on each axis, is scaled by `growth` every frame and fades over `spriteLife` frames. Each creator returns the slot.
int createContrail(Instance* owner, RwTexture* texture, RwBlendFunction blend, RwRGBA colour, int capacity, int linger,
                   float jitter, float size, float growth, float spriteLife);
void contrailCode(Instance* self);

// These leave from a point of the owner's model, and gain `lift` in vertical speed every frame. The fast one is drawn
// as squares.
int createRisingContrail(Instance* owner, const RwV3d& offset, RwTexture* texture, RwBlendFunction blend, RwRGBA colour,
                         int capacity, int linger, float jitter, float size, float growth, float lift,
                         float spriteLife);
int createFastRisingContrail(Instance* owner, const RwV3d& offset, RwTexture* texture, RwBlendFunction blend,
                             RwRGBA colour, int capacity, int linger, float jitter, float size, float growth,
                             float lift, float spriteLife);
void risingContrailCode(Instance* self);

// Lets a trail die away as if its owner had gone. Null is ignored.
void stopContrail(Instance* self);

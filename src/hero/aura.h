// The glow that rides on the hero's limbs, and the copies of it that he leaves behind.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Slot of the aura's particle pool; -1 when there is none.
inline int aura_id = -1;

// Overall brightness, 0..1.
inline float aura_bri = 1.0f;

// Makes the aura's pool and returns its slot.
int init_aura(Instance* hero);

// Places a pool's glows on the hero's bones, tinted by his state. The frame calls it for the aura itself.
void aura_code(Instance* pool);

// A copy of the glow that drifts off his body and fades. Null when no slot is free.
Instance* createGlowBurst(const RwV3d& pos, RwRGBA colour);

// A trail of ever fainter copies behind him, which last two frames.
void initGlowCloneFade(Instance* hero, int copies, RwRGBA colour);

// One copy that flies apart, as bright as `obj` is opaque.
void initGlowCloneCodeDisperse(Instance* obj, RwRGBA colour);

void fadePartCode(Instance* pool);

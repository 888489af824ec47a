// A place that, once the hero reaches it, draws the fog and the ambient light toward settings of its own. Only one
// trigger is at work at a time, and nothing is put back when he leaves. A target below 0 leaves that value alone.
#pragma once

struct Instance;

void setupInst_fogTrigger(int slot);

// `rate` is in world units a second; the ambient light moves at a tenth of it.
void fogTrigger_setFog(Instance* self, int red, int green, int blue, float rate, float viewTarget, float fogTarget);
void fogTrigger_setAmb(Instance* self, float red, float green, float blue);

void fogTrigger_code(Instance* self);

// Slides the texture over another object's model.
#pragma once

struct Instance;

void createInst_scrollUV(Instance* target, float du, float dv);
void scrollUV_code(Instance* self);

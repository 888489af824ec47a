// A spinning blade that hurts the hero and throws him back the way he came.
#pragma once

struct Instance;

void initRazorFan(Instance* self);
void razorFanCode(Instance* self);

// A water surface whose texture flows.
#pragma once

struct Instance;

void init_waterl1(Instance* self);
void waterl1Code(Instance* self);

// A block that slides to and fro in the hero's way.
#pragma once

struct Instance;

void initStrafe(Instance* self, bool horizontal, bool vertical);
void strafeCode(Instance* self);

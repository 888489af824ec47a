// What keeps the hero near the castle: a dome above, and the vortex below, which drags him down and returns him to the
// start.
#pragma once

struct Instance;

// The code of the right castle door.
void lvl10Door_code2(Instance* self);

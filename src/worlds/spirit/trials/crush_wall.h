// Pairs of walls, one above the other, that close on the hero. They have to be of the type "movwal01".
#pragma once

struct Instance;

void initCrushWall(Instance* self, bool horizontal, bool vertical);
void crushWallCode(Instance* self);

// The layers of rock round the sword in the stone, which the hero rams off from the outside in.
#pragma once

struct Instance;

struct SwordRock {
    int layer = 0;  // 1 to 3; a piece holds while any of a higher layer is left
    bool struck = false;
};

void setupInstRock(int slot, int layer);
void rockCode(Instance* self);

// A shard of a burst piece, which bounces about until it has left the view.
void atomExplodeCode(Instance* self);

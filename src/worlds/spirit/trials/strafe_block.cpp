/*
 * Sways a block by its own cycle counter and shoves the hero with it; the init installs the code
 * that does this on each call.
 */
#include "worlds/spirit/trials/strafe_block.h"

#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "worlds/spirit/trials/obstacle.h"

void initStrafe(Instance* self, bool horizontal, bool vertical) {
    startSway(self, horizontal, vertical);
    self->code = strafeCode;
}

void strafeCode(Instance* self) {
    if (self->camDist > kObstacleRange) return stopChannel(self->sound3d);
    keepSounding(self, kSoundStoneGrind, 1.0f, 0.5f, self->pos);
    // Unseen, the cycle stands still, so the block resumes where it stopped.
    if (!self->visible) return;

    auto& sway = record<Sway>(self);
    sway.cycle += 1.0f;
    applySway(self, sway.cycle);
    shoveHero(self);
    posRotObject(self);
}

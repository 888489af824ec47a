// A ball of coloured sparks that gathers at a bone and then homes on its target. A spirit blast destroys it.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

// `frame` is one of the shooter's bones. The ball charges there for `chargeFrames`, then flies for `life` frames.
void fireEnergyBall(Instance* shooter, RwFrame* frame, Instance* target, int count, int chargeFrames, int life,
                    float radius);
void energyBallCode(Instance* self);

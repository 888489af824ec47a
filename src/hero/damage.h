// Hits on the hero, and the tests by which objects find his shots.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// Applies a waiting hit, once per flying frame. To hurt the hero, set dorrelStats.pendingDamage if the damage is not
// the default and store yourself in his hitLink.
void dorrelCollide(Instance* hero);

// Starts the scare, unless one is running: for three seconds he wobbles and nothing can hit him.
void startWobble(Instance* hero);

// One frame of the scare wobble.
void wobbleCode(Instance* hero);

// Each finds the first spirit blast that has hit nothing yet and links it with `obj` both ways; null when there is
// none.
Instance* hitSpiritBlastSphere(Instance* obj, float radius);
Instance* hitSpiritBox(Instance* obj, const RwV3d& halfSize);

// The same for an upright cylinder between two world heights, out of which the blast is also pushed.
Instance* hitSpiritBlast(Instance* obj, float radius, float bottom, float top);

// The same for a ghost wave whose line passes within the radius, whatever it has hit already.
Instance* hitGhostWaveSphere(Instance* obj, float radius);

// A beam along one axis of a bone, which throws sparks where it meets the world.
#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/matrix.h"

struct Instance;

// Values for `axis`. A negative one points the other way.
inline constexpr int kLaserAlongRight = 1;
inline constexpr int kLaserAlongUp = 2;
inline constexpr int kLaserAlongAt = 3;

RwV3d beamDirection(const RwMatrix& bone, int axis);

// Values for `soundMode`. The beam hums in modes 1 and 2, on a level that loads the sample.
inline constexpr int kLaserSilent = 0;
inline constexpr int kLaserHums = 2;

// `frame` is one of the shooter's bones. The beam lasts `life` frames, or until the shooter changes clip or goes.
void fireLaserBeam(Instance* shooter, RwFrame* frame, int life, RwRGBA colour, int axis, int soundMode = kLaserSilent);
void laserBeamCode(Instance* self);
void laserBeamFizzleCode(Instance* sparks);

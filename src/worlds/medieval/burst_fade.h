// A ball of light that spins, grows and fades.
#pragma once

#include "script/instance.h"

// Every flash starts at the same alpha, whatever `alpha` asks for. `alphaStep` is negative. Null when none can be made.
Instance* initBurstFade(const RwV3d& pos, int alpha, int alphaStep, RwRGBA tint, float scale, float growth, float spin);

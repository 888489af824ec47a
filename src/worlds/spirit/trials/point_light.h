// The lights that the arches, the generators and the prison put into the world.
#pragma once

#include "platform/engine/fwd.h"

// A white light that follows the frame. Null when the engine's memory is full.
RpLight* addPointLight(RwFrame* frame, float radius);

// Takes it out of the world, destroys it and forgets it. Its frame stays. Null is ignored.
void removePointLight(RpLight*& light);

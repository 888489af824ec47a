// A harmless crackling streak from a bone toward an object, gone in half a second.
#pragma once

#include "script/instance.h"

// `length` is the number of points of its ribbon.
void createPlasmaBolt(Instance* shooter, RwFrame* frame, Instance* target, float width, float length, float speed);
void plasmaBoltCode(Instance* self);

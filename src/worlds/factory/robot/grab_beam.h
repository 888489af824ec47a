// The robot's tractor beam: a cone of spirals that catches the hero and reels him in to be pinched.
#pragma once

#include "script/instance.h"

// `frame` is a bone of the owner, and the two words are in its record. The beam sets `*caughtRef` when it has the
// hero and zeroes `*timerRef` when it has hurt him; it lasts while that is above 0 and the owner keeps its clip.
// `axis` is as for a laser beam.
void fireGrabBeam(Instance* owner, RwFrame* frame, int* timerRef, bool* caughtRef, int axis, float speed, float length);
void grabBeamCode(Instance* self);

// The ring master's three races: three laps through numbered hoops, against the clock.
#pragma once

struct Instance;

// A race is being flown.
inline bool DORREL_IN_RING_QUEST = false;

// Makes the controller and the marker that stands in for the next hoop. The hoops are the placed objects of the types
// "circus_ring1" to "circus_ring3", numbered 1-21, 31-46 and 61-79 in flying order.
void createRings(int ringMaster);
void setupRings(Instance* self);
void ringsCode(Instance* self);

// The moving scenery of the fairground.
#pragma once

struct Instance;

// The fairground's hook for a base-object switch that has just toggled.
void lvl6_objB_switchWasToggled_playSound(Instance* self);

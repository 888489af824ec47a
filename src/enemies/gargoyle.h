// A statue that wakes, hunts the hero and flies home to its perch.
#pragma once

struct Instance;

// For "gargoyle_active:", which also leaves its three numbers in the work words: starts a gargoyle in flight, or on its
// perch. It is offered any object whose type name begins with a g, and leaves the others alone.
void gargoyleSetActive(Instance* self, bool active);

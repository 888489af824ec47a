// The coil spring on which the jack stands. The fight bends it bone by bone, and he goes where its top goes.
#pragma once

struct Instance;
struct Jack;

// Makes it under the jack, and puts him on it.
void createSpring(Instance* self, Jack& jack);

// After his own bones have been updated: poses the spring, carries him on it and nods his head.
void poseOnSpring(Instance* self, Jack& jack);

// One frame of coming to rest.
void dampSpring(Jack& jack);

// From 0, squeezed into the box, to 1, standing on top of it.
void liftSpring(Jack& jack, float share);

void deleteSpring(Jack& jack);

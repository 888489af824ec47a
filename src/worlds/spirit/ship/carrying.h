// Things that the hero picks up and carries to where they belong: the ghost ship's kegs and its weight.
#pragma once

#include "script/instance.h"

enum class CarryState { Waiting = 1, Falling = 2, Carried = 3, PickedUp = 5, Sinking = 6, Sunk = 7, Landed = 999 };

struct Carriable {
    RwV3d dropVelocity;
    float dropGravity = 0.0f;
    CarryState carryState = CarryState::Waiting;
    int targetTypeIndex = kNoType;
    InstanceRef targetIndex;  // the oldest object of that type, found once it is carried
};

// Holds an object at one of the hero's bones, turned about its own X axis. The other two angles have no effect.
void translateCarriedObject(Instance* object, RwFrame* bone, float, float angleX, float);

// Leaves it waiting, drawn but not solid.
void setUpCarriable(Instance* self, std::string_view targetType, InstanceCode code);

// One frame of waiting, being picked up or being carried. True while the hero has it within reach of its target.
bool stepCarrying(Instance* self);

// Frees the hero's hand and lets it fall under `dropCode`.
void letGo(Instance* self, float verticalSpeed, InstanceCode dropCode);

// One frame of the fall. The ground is sought from `probeLift` above it, and it comes to rest `sinkIn` deep. True on
// landing.
bool stepFalling(Instance* self, float probeLift, float sinkIn);

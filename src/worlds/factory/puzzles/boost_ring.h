// The course of rings round the dynamo. Each throws the hero on toward the next, and adds to the dynamo's charge.
#pragma once

struct Instance;

// A step of every machine part. It does nothing for one without a ring number.
void factoryObj_checkBoosts(Instance* self);

// A step of the controller: the light that runs round the course, the faster the higher the charge.
void advanceRunningLight();

// How a machine part slides and turns.
#pragma once

struct FactoryObject;
struct Instance;

// One frame of the drive's ramp, which takes two seconds either way.
void factoryObj_calcDrive(FactoryObject& part);

// One step of each motion.
void factoryObj_calcPos(Instance* self);
void factoryObj_calcRot(Instance* self);

// Put a "to" motion at one of its ends at once, and leave the part resting there.
enum class MotionEnd { From, To };
void factoryObj_restPosAt(Instance* self, MotionEnd end);
void factoryObj_restRotAt(Instance* self, MotionEnd end);

// Searches of the instance list. They go newest first, keep the first found on a tie, and also meet instances whose
// deletion is pending. Those that return an int give a slot, or kNoSlot.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/vector.h"
#include "script/instance.h"

// By code callback.
int getFirstInstanceWithCode(InstanceCode code);
int getNumInstCode(InstanceCode code);
int getNearestInstance(const Instance* self, InstanceCode code);
int getNearestInstanceWithInRange(const Instance* self, InstanceCode code, float range);

// By catalogue type. "Next closest" passes over whatever stands exactly on the point, as a rule the caller.
int getClosestInstance(int tocIndex, const RwV3d& point);
int getClosestInstanceByName(std::string_view typeName, const RwV3d& point);
int getNextClosestInstanceByName(std::string_view typeName, const RwV3d& point);
int getFirstInstanceInSph(int tocIndex, const RwV3d& point, float radius);

// All of a catalogue type; none for kNoType.
std::vector<Instance*> instancesOfType(int tocIndex);
std::vector<Instance*> instancesOfType(std::string_view typeName);

// Touch tests against the other instances that run a given code. `low` and `high` are world heights.

// Pushes the first that is inside the upright cylinder round `self` out of it.
bool collideObjCode(Instance* self, InstanceCode code, float radius, float low, float high);

// Finds the first inside that cylinder and makes it the hit link of `self`.
bool hitObjCode(Instance* self, InstanceCode code, float radius, float low, float high);

// The first closer to `self` than the radius. Links nothing.
Instance* hitObjCodeSph(Instance* self, InstanceCode code, float radius);

// The first closer to the point than the radius that has no hit link yet. Links the two both ways.
Instance* pointHitObjCode(const RwV3d& point, Instance* self, InstanceCode code, float radius);

// Makes each the other's hit link.
inline void linkHit(Instance* a, Instance* b) {
    a->hitLink = b;
    b->hitLink = a;
}

// The factory's own kind of moving object: doors, lifts, switches, tubes and boost rings.
#pragma once

#include <string_view>

#include "platform/engine/vector.h"

struct Instance;

// For the script commands. `from` and `to` are offsets from the object's present values.
void factoryObj_setupPosTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupPosBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupRotSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float duration);
void factoryObj_setupPosConst(Instance* self, const RwV3d& velocity, float duration);
void factoryObj_setupRotConst(Instance* self, const RwV3d& rate, float duration);
void factoryObj_setupFObjSwitch(Instance* self, bool flag, int number, std::string_view keyword, int uses,
                                float radius);
void factoryObj_setupParentSwitch(Instance* self, int parent, int mode, int forward);
void factoryObj_setupAlpha(Instance* self, int alpha, std::string_view keyword);
void factoryObj_setupColorTube(Instance* self, int number);
void factoryObj_setupColorTubeDoor(Instance* self, int number);
void factoryObj_testForCollision(Instance* self, bool on);
void level12_setBoostid(Instance* self, int number);

/*
 * Lets the factory objects' setup calls link and run while leaving the objects unchanged. A setup
 * call records none of its positions, rotations, times or switch numbers, and the collision test
 * returns nothing to its caller. Each function is its own weak symbol, so strong definitions can
 * replace them one by one.
 */
#include "worlds/factory/factory_object.h"

#include "pending/pending.h"

PENDING void factoryObj_setupPosTo(Instance*, const RwV3d&, const RwV3d&, float) {}
PENDING void factoryObj_setupPosBetween(Instance*, const RwV3d&, const RwV3d&, float) {}
PENDING void factoryObj_setupRotTo(Instance*, const RwV3d&, const RwV3d&, float) {}
PENDING void factoryObj_setupRotBetween(Instance*, const RwV3d&, const RwV3d&, float) {}
PENDING void factoryObj_setupRotSpaz(Instance*, const RwV3d&, const RwV3d&, float) {}
PENDING void factoryObj_setupPosConst(Instance*, const RwV3d&, float) {}
PENDING void factoryObj_setupRotConst(Instance*, const RwV3d&, float) {}
PENDING void factoryObj_setupFObjSwitch(Instance*, bool, int, std::string_view, int, float) {}
PENDING void factoryObj_setupParentSwitch(Instance*, int, int, int) {}
PENDING void factoryObj_setupAlpha(Instance*, int, std::string_view) {}
PENDING void factoryObj_setupColorTube(Instance*, int) {}
PENDING void factoryObj_setupColorTubeDoor(Instance*, int) {}
PENDING void factoryObj_testForCollision(Instance*, bool) {}
PENDING void level12_setBoostid(Instance*, int) {}

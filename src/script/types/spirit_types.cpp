// The types of the spirit world.
#include "script/types/type_table.h"
#include "worlds/spirit/castle/castle_doors.h"
#include "worlds/spirit/castle/seals.h"
#include "worlds/spirit/castle/turret.h"
#include "worlds/spirit/castle/vortex.h"
#include "worlds/spirit/trials/arch.h"
#include "worlds/spirit/trials/breakable_wall.h"
#include "worlds/spirit/trials/crush_wall.h"
#include "worlds/spirit/trials/fan.h"
#include "worlds/spirit/trials/generator.h"
#include "worlds/spirit/trials/grid_wall.h"
#include "worlds/spirit/trials/guard_door.h"
#include "worlds/spirit/trials/prison.h"
#include "worlds/spirit/trials/razor_fan.h"
#include "worlds/spirit/trials/strafe_block.h"

// Rows with two functions run the first at model load and the second for each placed instance, so
// the load work is done before a wall is set up. The lambdas bind the choice that tells related
// keywords apart, such as the SealKind of the three seals; strafevert differs from the other
// strafe rows only in its first flag. A lambda here must stay without captures, since SetupStep
// keeps a bare function pointer. Its parameter type decides whether it gets the slot number or a
// pointer to the instance.
TypeTable spiritTypes() {
    return {
        {"breakwall", loadWallPieces, initWallBreakCode},
        {"mazewall", loadMazeWallPieces, initMazeBreakCode},
        {"mazewall2", loadMazeWallPieces2, initMazeBreakCode2},
        {"vortexsky", initVortexSky},
        {"turret", initTurret},
        {"lvl10seal1", [](int slot) { lvl10Seal_initInst(slot, SealKind::Normal); }},
        {"lvl10seal2", [](int slot) { lvl10Seal_initInst(slot, SealKind::Ice); }},
        {"lvl10seal3", [](int slot) { lvl10Seal_initInst(slot, SealKind::Fire); }},
        {"lvl10doorl", lvl10Door_initInstLeft},
        {"lvl10doorr", lvl10Door_initInstRight},
        {"guardDoor1", initGuardDoor1},
        {"guardDoor2", initGuardDoor2},
        {"guardDoor3", initGuardDoor3},
        {"generator", initGenerator},
        {"prison", initPrison},
        {"arch", initArch},
        {"fan", initFan},
        {"fanbutton", initFanButton},
        {"gridwall", initGridWall},
        {"razorFan", initRazorFan},
        {"crushwall", [](Instance* self) { initCrushWall(self, false, true); }},
        {"strafehorz", [](Instance* self) { initStrafe(self, true, true); }},
        {"strafeall", [](Instance* self) { initStrafe(self, true, true); }},
        {"strafevert", [](Instance* self) { initStrafe(self, false, true); }},
    };
}

// The types of the ghost ship.
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "worlds/spirit/ship/barrel_floor.h"
#include "worlds/spirit/ship/cloth.h"
#include "worlds/spirit/ship/crate.h"
#include "worlds/spirit/ship/hold_door.h"
#include "worlds/spirit/ship/hook.h"
#include "worlds/spirit/ship/keg.h"
#include "worlds/spirit/ship/mast.h"
#include "worlds/spirit/ship/peaks.h"
#include "worlds/spirit/ship/ship_wall.h"
#include "worlds/spirit/ship/side_cannon.h"
#include "worlds/spirit/ship/steering.h"
#include "worlds/spirit/ship/swivel_gun.h"
#include "worlds/spirit/ship/weight.h"

namespace {

// A gun is a placed mount, and a barrel of another type that the mount makes for itself.
template <const int& BarrelType, void (*SetUp)(int slot, int barrelType)>
objCBEntry gun(std::string_view keyword) {
    // The first lambda is the load step and brings in the barrel's model; the second is the setup
    // step for the mount. BarrelType is a reference to a variable, so its value is read when a
    // step runs and not when the table is built. As a template parameter it needs no capture,
    // which SetupStep would refuse.
    return {keyword, [] { g_objTOC_loadDffByIndex(BarrelType); }, [](int slot) { SetUp(slot, BarrelType); }};
}

// Takes the instance and not the slot because both numbers follow its x scale: at scale 2 they are
// 0.4 and 0.2.
void scriptExe_setupAs_flapSail(Instance* self) {
    instSetup_FlapSail(self->index, 0.2f * self->scale.x, 0.1f * self->scale.x);
}

}  // namespace

// A row with one function runs it for placed instances only, unless it takes (SetupPhase, int) and
// so serves all three moments. The gun rows have a load step as well.
TypeTable shipTypes() {
    return {
        {"carrykeg", script_setupCarrykeg},
        {"shipDoor", scriptExe_setupAs_shipDoor},
        {"weight", script_setupWeight},
        {"slidedoor", script_setupSlidedoor},
        {"floor1", instSetup_Floor1},
        {"floor2", instSetup_Floor1},
        {"ship_wall", instSetup_ShipWall},
        {"hook", instSetup_Hook},
        gun<MINI_GUN_BARREL, script_setupMiniGun>("minigun"),
        gun<AUTO_CANNON_BARREL, script_setupAutoCannon>("cannon"),
        gun<SIDE_CANNON_BARREL, script_setupSideCannon>("sideCannon"),
        {"crate", script_setupCrate},
        {"swheel", instSetup_ShipWheel},
        {"rudder", instSetup_Rudder},
        {"mast", instSetup_Mast},
        {"flapSail", scriptExe_setupAs_flapSail},
        {"flapFlag", [](int slot) { instSetup_FlapFlag(slot, 0.8f, 0.8f); }},
        {"peak1", instSetupMpeak},
    };
}

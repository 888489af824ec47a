// The types of the carnival world.
#include "script/types/type_table.h"
#include "worlds/carnival/activity_block.h"
#include "worlds/carnival/big_top/acrobat.h"
#include "worlds/carnival/big_top/tightrope.h"
#include "worlds/carnival/big_top/trampoline.h"
#include "worlds/carnival/circus_cannon.h"
#include "worlds/carnival/clowns/clown.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/clowns/tent_door.h"
#include "worlds/carnival/gallery.h"
#include "worlds/carnival/gallery_target.h"
#include "worlds/carnival/hot_air_balloon.h"
#include "worlds/carnival/jack/jack.h"
#include "worlds/carnival/pennant.h"
#include "worlds/carnival/plane_clown.h"
#include "worlds/carnival/rides.h"
#include "worlds/carnival/tent_flap.h"

namespace {

// Makes a table callback for a ride that is also a base object. Setup is a template argument, so
// each ride gets a plain function of its own with nothing to capture. The slot indexes inst
// directly and must therefore be a valid one.
template <void (*Setup)(int slot)>
void asRide(int slot) {
    // The base object comes first because its setup calls objB_clear; what Setup does to the
    // object has to come after that.
    scriptExe_setupAs_objBase(&inst[slot]);
    Setup(slot);
}

}  // namespace

// Setups may take a slot or an Instance pointer, and rows with three fields put a dffSetup or
// loading callback before the setup. The shootgalBull and shootgalDuck rows share
// dffSetup_shootgal and differ only in the TargetKind that their lambdas pass on. Only planeride,
// planearm, fWheel and fSeat go through asRide. The tentflap row does no more than install
// tentFlapCode.
TypeTable carnivalTypes() {
    return {
        {"cannon_piece", instSetup_cannonPiece},
        {"lvl6_actBlock", lvl06_actBlock_instSetup},
        {"lvl6_cirCannon", lvl06_cirCannon_instSetup},
        {"hotAirBalloon", hABalloon_instSetup},
        {"hab_cannonBase", hABCannon_instSetup},
        {"hab_cannonGun", hABCannonGun_instSetup},

        {"bottlegalgame", lvl06_btlGalGam_instSetup},
        {"shootgalgame", lvl06_shtGalGam_instSetup},
        {"shootgalBull", dffSetup_shootgal, [](int slot) { instSetup_shootgal(slot, TargetKind::Bull); }},
        {"shootgalDuck", dffSetup_shootgal, [](int slot) { instSetup_shootgal(slot, TargetKind::Duck); }},
        {"shootgalTarg", instSetup_shootingGalleryTarget},

        {"planeride", asRide<instSetup_pRide>},
        {"planearm", asRide<instSetup_pArm>},
        {"fWheel", asRide<instSetup_fWheel>},
        {"fSeat", asRide<instSetup_fSeat>},
        {"stringl", instSetup_stringl},
        {"boothl", instSetup_boothl},
        {"lvl6_tunnel", lvl6_tunnel_instSetup},
        {"lvl6_rocket", instSetup_lvl06_rocket},
        {"lvl6_rocketbase", instSetup_lvl06_rocketbase},
        {"pFlag", dffSetup_pFlag, instSetup_pFlag},
        {"brk_tentwall", loadTentWallPieces, lvl06_brkwall_initInst},
        {"tentflap", [](Instance* self) { self->code = tentFlapCode; }},

        {"planeClown", dffSetup_planeClown, [](int slot) { instSetup_planeClown(slot); }},
        {"clown", dffSetup_clown, instSetup_clown},
        {"tent", dffSetup_tent, instSetup_tent},
        {"tentDoor", instSetup_tentDoor},
        {"jack", dffSetup_jack, instSetup_jack},

        {"circus_clown", scriptExe_setupAs_circusClown},
        {"tightrope", scriptExe_setupAs_tightrope},
        {"trampoline", scriptExe_setupAs_trampoline},
    };
}

// The types of the gems and pickups, and of the small things that any level may place.
#include "frontend/save/save_record.h"
#include "fx/ambient/electric_chain.h"
#include "fx/ambient/fire_jet.h"
#include "fx/ambient/steam.h"
#include "fx/ambient/vapour.h"
#include "fx/objects/lava_spout.h"
#include "fx/objects/rebreakable.h"
#include "fx/pickups/gems.h"
#include "fx/pickups/pickup.h"
#include "script/generic/appearance.h"
#include "script/types/type_table.h"

namespace {

// At the end of its block, when its group is known. The gem lives on in the manager's table.
template <GemType Type>
Placed registerGem(Instance* self) {
    instSetup_gem(self->index, Type);
    MAX_NUM_OF_GEMS_PER_LEVEL += Type;
    ++NUM_OF_GEMS_INSTANCES_PER_LEVEL;
    return deletePlaced(self);
}

template <int (*Create)(int, int, Instance*)>
void placePickup(int slot) {
    Create(slot, 0, nullptr);
}

// A vent's model only gives it a direction.
template <void (*Setup)(int)>
void placeVent(Instance* self) {
    Setup(self->index);
    setAtomicFlags(self, 0);
}

void leaveBouncePickup(Instance* marker) {
    initPickup(marker->pos, kPickupBounceShot, 0, nullptr);
    marker->code = del_inst;
}

}  // namespace

TypeTable pickupTypes() {
    return {
        {"gem", {}, {}, registerGem<kGemGreen>},
        {"grngem", {}, {}, registerGem<kGemGreen>},
        {"blugem", {}, {}, registerGem<kGemBlue>},
        {"redgem", {}, {}, registerGem<kGemRed>},
        {"yellgem", {}, {}, registerGem<kGemYellow>},
        {"pickFire", placePickup<createFirePickup>},
        {"pickIce", placePickup<createIcePickup>},
        {"pickSpd", placePickup<createSpeedPickup>},
        {"pickHome", placePickup<createHomingPickup>},
        {"pickLife", placePickup<createLifePickup>},
        {"pickDbl", placePickup<createDoubleShotPickup>},
        {"pickPow", placePickup<createPowerPickup>},
        {"pickBnce", placePickup<createBounceShotPickup>},
        {"chesta1", leaveBouncePickup},
        {"rebrkObj", instSetup_rebreakableObj},
        {"spout", instSetup_Spout},
        {"steamSpray", placeVent<instSetup_steamSpray>},
        {"steamFire", placeVent<instSetup_steamFire>},
        {"vapor", instSetup_vapor},
        {"electricChain", instSetup_electricChain},
        {"dragonfire", [](Instance* self) { self->code = dragonfireCode; }},
    };
}

// The types of the effects, gems and pickups.
#include "fx/ambient/fire.h"
#include "fx/ambient/halo.h"
#include "fx/ambient/light_fog_zone.h"
#include "script/types/type_table.h"
#include "world/level.h"

namespace {

// The placed object only supplies a position: the halo goes to the shared instance at halo_id, and
// self is removed afterwards.
Placed placeHalo(Instance* self) {
    add_halo(instanceAt(halo_id), self->pos, kHaloScreenSized, {160, 160, 160, 255}, 0.15f);
    return removePlaced(self);
}

}  // namespace

// Both torches use instSetup_fire and differ only in the numbers passed.
TypeTable effectTypes() {
    return {
        {"smallTorch", [](int slot) { instSetup_fire(slot, 50, 0.033f, 0.009f, 0.009f, 0.009f); }},
        {"mediumTorch", [](int slot) { instSetup_fire(slot, 70, 0.05f, 0.02f, 0.009f, 0.02f); }},
        {"lightHalo", placeHalo},
        {"lightfogadjust", instSetup_lightFogAdjust},
    };
}

#include "script/types/registry.h"

#include <algorithm>

#include "frame/text.h"
#include "platform/report.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"

namespace {

// These types cannot do without a frame, which a particle pool lacks.
constexpr std::string_view kNeverPools[] = {
    "blue_dragon", "blue_raygun", "carrykeg", "fan", "green_dragon", "green_raygun", "gun_pirate",
    "hab_cannonBase", "hab_cannonGun", "knight1", "orange_raygun", "prison", "red_dragon", "red_raygun", "robotBoss",
    "rudder", "spectre2", "thief", "weight", "white_dragon", "wraith", "yellow_raygun",
};

bool suits(const objCBEntry& type, const Instance& self) {
    if (self.frame || std::ranges::count(kNeverPools, type.keyword) == 0) return true;
    const objTOCElement* definition = g_objTOC_entry(self.tocIndex);
    reportBadFile(definition ? definition->name : "an object", "\"sparts\" cannot be set up as " + std::string(type.keyword));
    return false;
}

bool runPhase(const objCBEntry& type, SetupPhase phase, int index) {
    if (phase != SetupPhase::Load && !suits(type, inst[index])) return true;
    if (type.allPhases) return type.allPhases(phase, index);
    const SetupStep& step = phase == SetupPhase::Load    ? type.load
                            : phase == SetupPhase::Setup ? type.setup
                                                         : type.finish;
    return step(index) == Placed::Alive;
}

}  // namespace

void g_objCBArray_init() {
    if (!g_objCBArray.empty()) return;
    for (const auto table : {genericTypes, heroTypes, companionTypes, effectTypes, pickupTypes, enemyTypes, bossTypes,
                             houseTypes, medievalTypes, spiritTypes, shipTypes, carnivalTypes, factoryTypes}) {
        const TypeTable rows = table();
        g_objCBArray.insert(g_objCBArray.end(), rows.begin(), rows.end());
    }
}

void g_objCBArray_release() { g_objCBArray = {}; }

bool inst_setCallBackWithKeyword(SetupPhase phase, int index, std::string_view keyword) {
    for (const objCBEntry& type : g_objCBArray) {
        if (equalsIgnoringCase(type.keyword, keyword)) return runPhase(type, phase, index);
    }
    return true;
}

Placed deletePlaced(Instance* self) {
    del_inst(self);
    self->deleteState = DeleteState::Hidden;
    return Placed::Gone;
}

Placed removePlaced(Instance* self) {
    del_inst(self);
    return Placed::Gone;
}

void loadModels(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) g_objTOC_loadDffByName(name);
}

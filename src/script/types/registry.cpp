#include "script/types/registry.h"

#include "frame/text.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"

namespace {

bool runPhase(const objCBEntry& type, SetupPhase phase, int index) {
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

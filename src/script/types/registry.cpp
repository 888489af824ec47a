/*
 * Joins the type tables of all worlds into one array and runs a type's step for a given phase.
 * inst_setCallBackWithKeyword searches that array by keyword and hands the match to runPhase,
 * whose result says whether the object is still there. g_objCBArray_init must run before the first
 * search, or every keyword counts as unknown.
 */
#include "script/types/registry.h"

#include <algorithm>

#include "frame/text.h"
#include "platform/report.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"

namespace {

// With the enemies and the talking characters, the types that cannot do without a frame.
constexpr std::string_view kFramedTypes[] = {
    "green_dragon", "blue_dragon",   "red_dragon",   "white_dragon",  "vorlak",         "robotBoss",     "blue_raygun",
    "green_raygun", "orange_raygun", "red_raygun",   "yellow_raygun", "lvl6_actBlock",  "fSeat",         "jack",
    "arch",         "gridwall",      "shootgalBull", "shootgalDuck",  "hab_cannonBase", "hab_cannonGun", "carrykeg",
    "weight",       "rudder",        "prison",       "fan",
};

// The two tables are built once, on the first call. The comparison is exact, which is enough
// because the keyword comes from the table's row and not from the script.
bool needsFrame(std::string_view keyword) {
    static const TypeTable enemies = enemyTypes();
    static const TypeTable characters = companionTypes();
    const auto isIn = [&](const TypeTable& table) {
        return std::ranges::count(table, keyword, &objCBEntry::keyword) > 0;
    };
    return isIn(enemies) || isIn(characters) || std::ranges::count(kFramedTypes, keyword) > 0;
}

// A particle pool is the one kind of object that has no frame.
bool suits(const objCBEntry& type, const Instance& self) {
    if (self.frame || !needsFrame(type.keyword)) return true;
    const objTOCElement* definition = g_objTOC_entry(self.tocIndex);
    reportBadFile(definition ? definition->name : "an object",
                  "\"sparts\" cannot be set up as " + std::string(type.keyword));
    return false;
}

bool runPhase(const objCBEntry& type, SetupPhase phase, int index) {
    // In the load phase the index is not used as an instance. An unsuited object skips its step
    // but counts as alive.
    if (phase != SetupPhase::Load && !suits(type, inst[index])) return true;
    // A type with allPhases handles each phase itself; its separate steps are ignored.
    if (type.allPhases) return type.allPhases(phase, index);
    const SetupStep& step = phase == SetupPhase::Load    ? type.load
                            : phase == SetupPhase::Setup ? type.setup
                                                         : type.finish;
    return step(index) == Placed::Alive;
}

}  // namespace

void g_objCBArray_init() {
    // A second call would otherwise add every row twice.
    if (!g_objCBArray.empty()) return;
    // The order matters for equal keywords: the search stops at the first match, so an earlier
    // table wins.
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
    // An unknown keyword is no error; the object simply stays as placed.
    return true;
}

Placed deletePlaced(Instance* self) {
    del_inst(self);
    // Written after del_inst so that Hidden is the state that remains. removePlaced leaves the
    // state as del_inst set it.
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

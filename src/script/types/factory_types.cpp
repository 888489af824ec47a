// The types of the factory world.
#include "script/generic/appearance.h"
#include "script/types/type_table.h"
#include "worlds/factory/arena_fan.h"
#include "worlds/factory/chasing_light.h"
#include "worlds/factory/exit_doors.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/jacobs_ladder.h"
#include "worlds/factory/puzzles/door_light.h"
#include "worlds/factory/puzzles/dynamo.h"
#include "worlds/factory/puzzles/war_room.h"
#include "worlds/factory/refinery/key_shield.h"
#include "worlds/factory/refinery/raygun.h"
#include "worlds/factory/robot/robot.h"

namespace {

// Sets the two callbacks as a pair, so that the controller has its own code for running and for
// being destroyed.
void placeController(Instance* self) {
    self->code = g_factory_calc;
    self->destroyCode = g_factory_destroyCode;
}

// The flags are zeroed last, so they end at 0 whatever instSetup_jladder left in them.
void placeLadder(Instance* self) {
    instSetup_jladder(self->index);
    setAtomicFlags(self, 0);
}

// Builds the row for one colour of shield. Colour is a template argument, so both lambdas can use
// it without a capture, and the dffSetup call and the instance setup cannot end up with different
// colours.
template <KeyColour Colour>
objCBEntry keyShieldType(std::string_view keyword) {
    return {keyword, [] { dffSetup_keyShield(Colour); }, [](int slot) { initKeyShield(slot, Colour); }};
}

// Follows the pattern of keyShieldType, with the raygun's two functions.
template <KeyColour Colour>
objCBEntry raygunType(std::string_view keyword) {
    return {keyword, [] { dffSetup_raygun(Colour); }, [](int slot) { initRaygun(slot, Colour); }};
}

}  // namespace

// Each shield and raygun row states its colour twice, in the template argument and in the keyword,
// and nothing checks that they agree: blue_raygun is blue only because KeyColour::Blue stands
// beside it. The chestb1 row has factoryObj_clear as its whole setup.
TypeTable factoryTypes() {
    return {
        {"level12", placeController},
        {"factoryObj", instSetup_factoryObj},
        {"factoryObjLit", instSetup_factoryObjLit},
        {"chestb1", factoryObj_clear},
        {"dynamo", instSetup_level12Dynamo},
        {"lvl12_warroom", instSetup_lvl12WarRoom},
        {"switchLightC", factoryObj_setupSwitchLightCInst},
        {"switchLightD", factoryObj_setupSwitchLightDInst},
        {"robot_doors", instSetup_factoryDoors},
        {"light01", instSetup_light01},
        {"light02", instSetup_light02},
        {"light03", instSetup_light03},
        {"light04", instSetup_light04},
        {"light05", instSetup_light05},
        {"jladder", placeLadder},
        {"lvl14_fan", lvl14_fan_instSetup},
        keyShieldType<KeyColour::Blue>("blue_key_shield"),
        keyShieldType<KeyColour::Green>("green_key_shield"),
        keyShieldType<KeyColour::Orange>("orange_key_shield"),
        keyShieldType<KeyColour::Red>("red_key_shield"),
        keyShieldType<KeyColour::Yellow>("yellow_key_shield"),
        raygunType<KeyColour::Blue>("blue_raygun"),
        raygunType<KeyColour::Green>("green_raygun"),
        raygunType<KeyColour::Orange>("orange_raygun"),
        raygunType<KeyColour::Red>("red_raygun"),
        raygunType<KeyColour::Yellow>("yellow_raygun"),
        {"robotBoss", dffSetup_robotBoss, instSetup_robotBoss},
    };
}

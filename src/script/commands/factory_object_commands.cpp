// The "obj_" commands set up the factory's own kind of moving object.
#include "script/commands/command_table.h"
#include "script/generic/appearance.h"
#include "worlds/factory/factory_object.h"

namespace {

using PopVector = RwV3d (Command::*)();

// Every motion line begins with a flag and a number that mean nothing.
void skipMotionHeader(Command& command) {
    // Both values must still be popped, or the vectors after them would start two numbers early.
    // They count towards the table's minimum as well.
    command.popBool();
    command.popInt();
}

// from to seconds
template <void (*Setup)(Instance*, const RwV3d&, const RwV3d&, float), PopVector Pop>
void twoEndedMotion(Command& command) {
    // Takes nine values in all: two for the header, three for each end and one for the seconds.
    // The ends are popped in separate statements so that "from" is read before "to".
    skipMotionHeader(command);
    const RwV3d from = (command.*Pop)();
    const RwV3d to = (command.*Pop)();
    Setup(command.self, from, to, command.popFloat());
}

// change seconds
template <void (*Setup)(Instance*, const RwV3d&, float), PopVector Pop>
void steadyMotion(Command& command) {
    // Takes six values: the header's two, three for the change and one for the seconds.
    skipMotionHeader(command);
    const RwV3d rate = (command.*Pop)();
    Setup(command.self, rate, command.popFloat());
}

// The factory takes its position vectors as offsets, yet they are read as places. That agrees only while its world is
// centred on the origin.
constexpr PopVector kPlace = &Command::popPosition;
// Angles are read as they stand, with popVector; only the position motions go through popPosition.
constexpr PopVector kAngles = &Command::popVector;

void scriptExe_setupFObjSwitch(Command& command) {
    // The locals fix the reading order as start state, id, kind and uses; the closing float is
    // popped in the call, after them.
    const bool startOn = command.popBool();
    const int switchId = command.popInt();
    const std::string_view kind = command.popString();
    const int uses = command.popInt();
    factoryObj_setupFObjSwitch(command.self, startOn, switchId, kind, uses, command.popFloat());
}

void scriptExe_setupFObjParentSwitch(Command& command) {
    const int parent = command.popInt();
    const int mode = command.popInt();
    factoryObj_setupParentSwitch(command.self, parent, mode, command.popInt());
}

void scriptExe_setupFObjAlpha(Command& command) {
    const int alpha = command.popInt();
    factoryObj_setupAlpha(command.self, alpha, command.popString());
}

void scriptExe_objectNotLit(Command& command) { lightMeOff(command.self); }

void scriptExe_setupColorTube(Command& command) { factoryObj_setupColorTube(command.self, command.popInt()); }

void scriptExe_setupColorTubeDoor(Command& command) { factoryObj_setupColorTubeDoor(command.self, command.popInt()); }

// Takes a word like "true", or a number.
void scriptExe_level12_testCollision(Command& command) {
    // Reads the word by its place and does not pop it, so popBool below can still take the same
    // word. Collision testing is on when either reading says so: "1" counts through the number
    // even if popBool did not accept it.
    const bool numberIsSet = tokenToInt(command.line.token(1)) != 0;
    if (command.self) factoryObj_testForCollision(command.self, command.popBool() || numberIsSet);
}

void scriptExe_level12_boostid(Command& command) {
    // Without an object in context the line does nothing, since its row asks for Needs::Nothing
    // and leaves the null test to this function.
    if (command.self) level12_setBoostid(command.self, command.popInt());
}

}  // namespace

// The template arguments tie each motion to its setup function and to the way its vectors are
// read: obj_rot_ rows need kAngles and obj_pos_ rows need kPlace. Both have the same type, so
// swapping them would still compile.
CommandTable factoryObjectCommands() {
    return {
        {"obj_rot_const:", Needs::Instance, atLeast(6), steadyMotion<factoryObj_setupRotConst, kAngles>},
        {"obj_rot_between:", Needs::Instance, atLeast(9), twoEndedMotion<factoryObj_setupRotBetween, kAngles>},
        {"obj_rot_spaz:", Needs::Instance, atLeast(9), twoEndedMotion<factoryObj_setupRotSpaz, kAngles>},
        {"obj_rot_to:", Needs::Instance, atLeast(9), twoEndedMotion<factoryObj_setupRotTo, kAngles>},
        {"obj_pos_const:", Needs::Instance, atLeast(6), steadyMotion<factoryObj_setupPosConst, kPlace>},
        {"obj_pos_between:", Needs::Instance, atLeast(9), twoEndedMotion<factoryObj_setupPosBetween, kPlace>},
        {"obj_pos_to:", Needs::Instance, atLeast(9), twoEndedMotion<factoryObj_setupPosTo, kPlace>},
        {"obj_is_a_switch:", Needs::Instance, atLeast(5), scriptExe_setupFObjSwitch},
        {"obj_has_parent_switch:", Needs::Instance, atLeast(3), scriptExe_setupFObjParentSwitch},
        {"obj_has_alpha:", Needs::Instance, atLeast(2), scriptExe_setupFObjAlpha},
        {"obj_not_lit:", Needs::Instance, exactly(0), scriptExe_objectNotLit},
        {"obj_is_a_colorTube:", Needs::Instance, atLeast(1), scriptExe_setupColorTube},
        {"obj_is_a_colorDoor:", Needs::Instance, atLeast(1), scriptExe_setupColorTubeDoor},
        {"fo_testCollision:", Needs::Nothing, exactly(1), scriptExe_level12_testCollision},
        {"boostid:", Needs::Nothing, exactly(1), scriptExe_level12_boostid},
    };
}

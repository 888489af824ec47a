// The "objb_" commands set up a base object. Every vector, a scale's too, is turned like an offset.
#include "script/commands/command_table.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"

namespace {

// from to seconds
template <void (*Setup)(Instance*, const RwV3d&, const RwV3d&, float)>
void twoEndedMotion(Command& command) {
    // Three numbers for `from`, three for `to` and one for the seconds make the 7 arguments that
    // these rows ask for. The last pop can stand inside the call because it is the only one there.
    const RwV3d from = command.popVector();
    const RwV3d to = command.popVector();
    Setup(command.self, from, to, command.popFloat());
}

// change seconds
template <void (*Setup)(Instance*, const RwV3d&, float)>
void steadyMotion(Command& command) {
    // popVector swaps axes, so the arguments 1 2 3 5 reach Setup as the rate (1, 3, -2) and 5
    // seconds.
    const RwV3d rate = command.popVector();
    Setup(command.self, rate, command.popFloat());
}

void scriptExe_objb_hasCollision(Command& command) {
    // This row asks for no instance, so the test is made here: without one the line is accepted
    // and does nothing, where the other rows would have it refused.
    if (command.self) objB_setTestForCollision(command.self, command.popBool());
}

void scriptExe_objb_notLit(Command& command) { lightMeOff(command.self); }

void scriptExe_objb_setupAlpha(Command& command) {
    // Popped ahead of the call, because popString is an argument of it and might otherwise run
    // first.
    const int alpha = command.popInt();
    objB_setupAlpha(command.self, alpha, command.popString());
}

void scriptExe_objb_linkToParentSwitch(Command& command) {
    const int parentId = command.popInt();
    const int linkMode = command.popInt();
    objB_setupLinkToParentSwitch(command.self, parentId, linkMode, command.popInt());
}

void scriptExe_objb_setupAsSwitch(Command& command) {
    // The order of these pops is the script's format. Two of them swapped would still compile, but
    // each would read its neighbour's value.
    const bool startOn = command.popBool();
    const int switchId = command.popInt();
    const std::string_view kind = command.popString();
    const int uses = command.popInt();
    objB_setupAsSwitch(command.self, startOn, switchId, kind, uses, command.popFloat());
}

}  // namespace

// The counts leave out the command word. With atLeast, a line may carry extra arguments, which
// stay unread; with exactly, they get it refused. A name may contain capitals, as
// "objb_hasCollision:" does, since the table is put in lower case before it is searched.
CommandTable baseObjectCommands() {
    return {
        {"objb_rot_const:", Needs::Instance, atLeast(4), steadyMotion<objB_setupRotConst>},
        {"objb_rot_between:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupRotBetween>},
        {"objb_rot_spaz:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupRotSpaz>},
        {"objb_rot_to:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupRotTo>},
        {"objb_pos_const:", Needs::Instance, atLeast(4), steadyMotion<objB_setupPosConst>},
        {"objb_pos_between:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupPosBetween>},
        {"objb_pos_spaz:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupPosSpaz>},
        {"objb_pos_to:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupPosTo>},
        {"objb_scale_const:", Needs::Instance, atLeast(4), steadyMotion<objB_setupScaleConst>},
        {"objb_scale_between:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupScaleBetween>},
        {"objb_scale_spaz:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupScaleSpaz>},
        {"objb_scale_to:", Needs::Instance, atLeast(7), twoEndedMotion<objB_setupScaleTo>},
        {"objb_is_a_switch:", Needs::Instance, atLeast(5), scriptExe_objb_setupAsSwitch},
        {"objb_has_parent_switch:", Needs::Instance, atLeast(3), scriptExe_objb_linkToParentSwitch},
        {"objb_has_alpha:", Needs::Instance, atLeast(2), scriptExe_objb_setupAlpha},
        {"objb_not_lit:", Needs::Instance, exactly(0), scriptExe_objb_notLit},
        {"objb_hasCollision:", Needs::Nothing, exactly(1), scriptExe_objb_hasCollision},
    };
}

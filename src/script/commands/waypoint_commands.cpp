// The blocks that build the waypoint graph. Inside one, the context word is the node or the connector being filled.
#include "enemies/common/path_start.h"
#include "script/commands/command_table.h"
#include "world/waypoints.h"

namespace {

template <void (*Fill)(Command&)>
void onNode(Command& command) {
    // If the context is not a waypoint, for example because no begin_ai_object: came before, the
    // line is refused and Fill does not run, so the functions below can use the context unchecked.
    waypointAt(command.ctx) ? Fill(command) : command.refuse();
}

template <void (*Fill)(Command&)>
void onConnector(Command& command) {
    // Connectors are numbered from 0 to count - 1. The test looks at the number only, so it relies
    // on the block's opening line having set the context.
    command.ctx >= 0 && command.ctx < g_AIScriptPath.count ? Fill(command) : command.refuse();
}

// What comes back becomes the context, and the position, rotation and scale lines write to that
// node until end_ai_object: clears it.
void scriptExe_getNewAIObject(Command& command) { command.ctx = g_AIScriptPath_getNewAINode(command.popString()); }
void scriptExe_setAIPos(Command& command) { g_AIScriptPath_setAINodePos(command.ctx, command.popPosition()); }
void scriptExe_setAIRotate(Command& command) { g_AIScriptPath_setAINodeRotate(command.ctx, command.popVector()); }
void scriptExe_setAIScale(Command& command) { g_AIScriptPath_setAINodeScale(command.ctx, command.popScale()); }

// The row demands one value, but it is not read: connectors are known by number, and their two
// ends are given by name in the lines that follow.
void scriptExe_getNewAIConnector(Command& command) { command.ctx = g_AIScriptPath_getNewScriptLink(); }
void scriptExe_nameAIConV1(Command& command) { g_AIScriptPath_nameAIConV1(command.ctx, command.popString()); }
void scriptExe_nameAIConV2(Command& command) { g_AIScriptPath_nameAIConV2(command.ctx, command.popString()); }
void scriptExe_path_set_flag(Command& command) { g_AIScriptPath_setFlag(command.ctx, command.popInt()); }

// Unlike the rest, this belongs to a placed object: it stores the name of the node, not its
// number.
void scriptExe_saveAINodeName(Command& command) { record<PathStart>(command.self).aiPathName = command.popString(); }

}  // namespace

// The block rows say Needs::Nothing because their context is not an object; onNode and onConnector
// do the checking instead. Only firstAINode: needs an instance.
CommandTable waypointCommands() {
    return {
        {"begin_ai_object:", Needs::Nothing, exactly(1), scriptExe_getNewAIObject},
        {"pos_ai_obj:", Needs::Nothing, exactly(3), onNode<scriptExe_setAIPos>},
        {"rot_ai_obj:", Needs::Nothing, exactly(3), onNode<scriptExe_setAIRotate>},
        {"scale_ai_obj:", Needs::Nothing, exactly(3), onNode<scriptExe_setAIScale>},
        {"end_ai_object:", Needs::Nothing, kAnyArgs, clearContext},
        {"begin_ai_connector:", Needs::Nothing, exactly(1), scriptExe_getNewAIConnector},
        {"ai_vertex_1:", Needs::Nothing, exactly(1), onConnector<scriptExe_nameAIConV1>},
        {"ai_vertex_2:", Needs::Nothing, exactly(1), onConnector<scriptExe_nameAIConV2>},
        {"path_set_flag:", Needs::Nothing, exactly(1), onConnector<scriptExe_path_set_flag>},
        {"end_ai_connector:", Needs::Nothing, kAnyArgs, clearContext},
        {"firstAINode:", Needs::Instance, exactly(1), scriptExe_saveAINodeName},
        {"begin_ai_obj_props:"},
        {"end_ai_obj_props:"},
        {"no_ai_obj_props:"},
        {"begin_ai_con_props:"},
        {"end_ai_con_props:"},
        {"no_ai_con_props:"},
    };
}

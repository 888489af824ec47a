// The block that places an object, from "begin_obj:" to "end_obj:", and the properties that any object can have.
#include <cstdint>

#include "enemies/gargoyle/gargoyle.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/text.h"
#include "hero/hero.h"
#include "script/commands/command_table.h"
#include "script/commands/dispatcher.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/types/registry.h"
#include "world/ai_tuning.h"
#include "world/camera/game_camera.h"
#include "world/level.h"

namespace {

// For particles and code objects the setters below store the values but do not touch a frame.
bool hasModel(const Instance* self) {
    return self->kind != InstanceKind::Particles && self->kind != InstanceKind::Code;
}

// The new object's slot becomes the context, so the lines up to end_obj: apply to it.
void beginObj(Command& command) { command.ctx = scriptExe_makeInstanceFromName(command.popString()); }

void endObj(Command& command) {
    // The alias is resolved first so that the lookup below finds the real type's entry, and with
    // it the real type's finishing script.
    command.self->tocIndex = g_objTOC_resolveALIAS(command.self->tocIndex);
    objTOCElement* type = g_objTOC_entry(command.self->tocIndex);
    // The type's script works on the object through the context, so clearContext has to come last.
    if (type && type->propsScript) CParsedScript_SetupAsExe(*type->propsScript, command.ctx, SetupPhase::Finish);
    clearContext(command);
}

// Both begin_userprops: and no_userprops: lead here, so an object gets its defaults whether or not
// it has properties of its own. Properties that follow then replace the defaults.
void applyDefaults(Command& command) { g_objTOC_setInstDefaults(command.ctx); }

void setupAs(Command& command) {
    // The result is kept in a global, so each setupAs: line replaces the answer of the one before.
    g_instIsStillAlive = inst_setCallBackWithKeyword(SetupPhase::Setup, command.ctx, command.popString());
}

// Each of the next three rebuilds the frame without what comes after it, so a block gives them in this order.
void scriptExe_setPos(Command& command) {
    command.self->pos = command.popPosition();
    if (hasModel(command.self)) position_object(command.self);
}

void scriptExe_setRotation(Command& command) {
    const RwV3d angles = command.popVector();
    command.self->angX = angles.x;
    command.self->angY = angles.y;
    command.self->angZ = angles.z;
    if (hasModel(command.self)) posRotObject(command.self);
}

void scriptExe_setScale(Command& command) {
    command.self->scale = command.popScale();
    if (hasModel(command.self)) posRotObjectScale(command.self);
}

// Works from the position the object has now, so pos: must come first. An arm of x 3 and z 4 gives
// a radius of 5 and a phase of about 0.64 radians; the phase is 0 along positive z and grows
// towards positive x.
void scriptExe_rotate_worldCenter(Command& command) {
    const RwV3d arm = horizontal(command.self->pos - WorldMiddle);
    command.self->motion.orbitRadius = RwV3dLength(arm);
    command.self->motion.orbitPhase = game::atan2f(arm.x, arm.z);
}

template <std::uint32_t Flag>
void setFlag(Command& command) {
    // Adds its bit and leaves the other flags as they were.
    command.self->flags |= Flag;
}

template <RenderMode Mode>
void setRenderMode(Command& command) {
    command.self->renderMode = Mode;
}

void setRespawnSeconds(Command& command) {
    // Beyond about 414 days the frames would overflow an int.
    constexpr int kLongest = INT32_MAX / kFramesPerSecond;
    // The clamp comes before the multiplication, since afterwards the overflow would already have
    // happened. At 60 frames a second, 5 becomes 300; negative values keep their sign.
    command.self->work[kRespawnFrames] = clampTo(command.popInt(), -kLongest, kLongest) * kFramesPerSecond;
}

void scriptExe_setCamFocus(Command& command) {
    const int camera = command.popInt();
    // Camera numbers run from 0 to kCameraSlots - 1, and the script's number is checked here
    // before it is passed on.
    if (camera < 0 || camera >= kCameraSlots) return command.refuse();
    CameraSetFocus(camera, command.ctx);
}

void setAiTuning(Command& command) {
    const std::string_view name = command.popString();
    const float values[] = {command.popFloat(), command.popFloat(), command.popFloat(), command.popFloat()};
    // The line may stand outside an object block. The context word is passed on only when it
    // stands for an object, because in other blocks it can be the number of a waypoint or
    // connector.
    scriptExe_setAICntrl(command.self ? command.ctx : kNoSlot, name, values[0], values[1], values[2], values[3]);
}

// The first test and the words below are separate: only types whose name starts with a small g are
// switched through gargoyleSetActive, but the start bit and the three ranges are stored for every
// type.
void scriptExe_setGargoyleActive(Command& command) {
    Instance* self = command.self;
    const bool active = command.popBool();
    const objTOCElement* type = g_objTOC_entry(self->tocIndex);
    if (type && type->name.starts_with('g')) gargoyleSetActive(self, active);
    // The bit is only ever raised here; a false value leaves it as it was.
    if (active) self->work[kActiveBits] |= kStartsActive;
    for (const FloatWord word : {kGargoyleAggression, kGargoyleWakeRange, kGargoyleLeash}) {
        self->work[word] = command.popFloat();
    }
}

// The pieces are the types NAME01, NAME02 and so on, as far as they go.
void scriptExe_setBreakable(Command& command) {
    // Copied into a string because formatText gets a C string, and a string_view need not end in a
    // zero.
    const std::string name(command.popString());
    // The count comes from the line and is independent of how many piece types the loop below
    // finds.
    command.self->numPieces = toByte(command.popInt());
    for (int n = 0; n < kMaxBlowUpPieces; ++n) {
        const int piece = g_objTOC_resolveALIAS(g_objTOC_findIndexForName(formatText("%s%02i", name.c_str(), n + 1)));
        // Stored before the test so that a short list ends in kNoType. For "crate" with two pieces
        // the words hold crate01, crate02 and then kNoType; a list that fills all kMaxBlowUpPieces
        // places has no end mark.
        command.self->work[blowUpPiece(n)] = piece;
        if (piece == kNoType) return;
        // Loads the piece's model while the level script runs, so it has been asked for before the
        // object can break.
        g_objTOC_loadDffByIndex(piece);
    }
}

void scriptExe_iAmDorrel(Command& command) {
    // The row does not ask for an object, so the null test has to be here.
    if (command.self) iAmDorrel_init(command.self);
}

}  // namespace

// A row with no handler makes its word known without giving it an effect. The rows with
// Needs::Instance and a fixed count match handlers that use command.self and pop without checking.
CommandTable placementCommands() {
    return {
        {"begin_obj:", Needs::Nothing, exactly(1), beginObj},
        {"end_obj:", Needs::Instance, kAnyArgs, endObj},
        {"begin_userprops:", Needs::Instance, kAnyArgs, applyDefaults},
        {"no_userprops:", Needs::Instance, kAnyArgs, applyDefaults},
        {"setupAs:", Needs::Instance, exactly(1), setupAs},
        {"pos:", Needs::Instance, exactly(3), scriptExe_setPos},
        {"rotate:", Needs::Instance, exactly(3), scriptExe_setRotation},
        {"scale:", Needs::Instance, exactly(3), scriptExe_setScale},
        {"rotate_worldCenter:", Needs::Instance, kAnyArgs, scriptExe_rotate_worldCenter},
        {"set_trigger:", Needs::Instance, exactly(0), setFlag<kFlagTrigger>},
        {"easyPickup:", Needs::Instance, kAnyArgs, setFlag<kFlagEasyPickup>},
        {"respawn:", Needs::Instance, exactly(1), setRespawnSeconds},
        {"TriggerID:", Needs::Instance, exactly(1), setIntWord<kTriggerId>},
        {"ring_number:", Needs::Instance, exactly(1), setIntWord<kRingNumber>},
        {"set_cam_focus:", Needs::Instance, exactly(1), scriptExe_setCamFocus},
        {"col_add:", Needs::Instance, kAnyArgs, setRenderMode<RenderMode::Additive>},
        {"col_blend:", Needs::Instance, kAnyArgs, setRenderMode<RenderMode::Blended>},
        {"col_sub:", Needs::Instance, kAnyArgs, setRenderMode<RenderMode::Darkening>},
        {"ai_cntrl:", Needs::Nothing, exactly(5), setAiTuning},
        {"gargoyle_active:", Needs::Instance, exactly(4), scriptExe_setGargoyleActive},
        {"breakable:", Needs::Instance, exactly(2), scriptExe_setBreakable},
        {"iAmDorrel:", Needs::Nothing, kAnyArgs, scriptExe_iAmDorrel},

        // The level exporter writes these, and the game has no use for them.
        {"end_userprops:"},
        {"begin_group:"},
        {"end_group:"},
        {"trig_reset_time:"},
        {"trig_destruct:"},
        {"node_active:"},
        {"node_danger:"},
        {"node_snipe:"},
        {"collide:"},
        {"rotspeed:"},
        {"speed:"},
        {"sex:", Needs::Instance, exactly(1)},
        {"weight:", Needs::Instance, exactly(1)},
        {"uniqueID:", Needs::Instance, exactly(1)},
        {"set_gun_1st_fire:", Needs::Instance, atLeast(1)},
        {"set_gun_2nd_fire:", Needs::Instance, atLeast(1)},
        {"begin_visBox:", Needs::Nothing, kAnyArgs, clearContext},
        {"end_visBox:", Needs::Nothing, kAnyArgs, clearContext},
        {"pos_visBox:", Needs::Instance, exactly(3)},
        {"scale_visBox:", Needs::Instance, exactly(3)},
        {"begin_visbox_props:", Needs::Instance},
        {"no_visbox_props:", Needs::Instance},
        {"end_visbox_props:"},
    };
}

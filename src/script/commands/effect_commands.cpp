// Settings for objects whose behaviour comes from their type: sounds, light and fog, emitters and set pieces.
#include <array>
#include <cstdint>
#include <optional>

#include "frontend/save/save_record.h"
#include "fx/ambient/steam.h"
#include "script/commands/command_table.h"
#include "script/generic/emitter.h"
#include "script/generic/texture_swap.h"
#include "world/fog_trigger.h"
#include "world/texture_cycle.h"
#include "worlds/carnival/pennant.h"
#include "worlds/carnival/texture_scroller.h"
#include "worlds/factory/halo_light.h"
#include "worlds/factory/jacobs_ladder.h"
#include "worlds/medieval/chest.h"

namespace {

// Light-and-fog zones. Each command switches its setting on even when the values are missing.

// One number too many lands on the ambient red, whichever command it follows.
void takeSurplusNumber(Command& command) {
    // Only one extra number is taken, so 10 20 30 40 on an ambient line leaves red 40, green 20
    // and blue 30, and a fifth number stays unread. After a fog colour or a distance the red is
    // stored without raising kFlagZoneAmbient.
    if (command.argsLeft() > 0) command.self->work[kZoneAmbientRed] = static_cast<float>(command.popInt());
}

void setZoneAmbient(Command& command) {
    command.self->flags |= kFlagZoneAmbient;
    // All three or none: with two numbers the flag is up but the zone keeps the colours it already
    // had.
    if (command.argsLeft() < 3) return;
    for (const FloatWord word : {kZoneAmbientRed, kZoneAmbientGreen, kZoneAmbientBlue}) {
        command.self->work[word] = command.popFloat();
    }
    takeSurplusNumber(command);
}

void setZoneFogColour(Command& command) {
    command.self->flags |= kFlagZoneFogColour;
    if (command.argsLeft() < 3) return;
    for (const FloatWord word : {kZoneFogRed, kZoneFogGreen, kZoneFogBlue}) {
        // Fog colours are read as whole numbers and stored as floats, while the ambient colours
        // above are read as floats from the start.
        command.self->work[word] = static_cast<float>(command.popInt());
    }
    takeSurplusNumber(command);
}

// In tenths of a world unit.
template <std::uint32_t Flag, FloatWord Word>
void setZoneDistance(Command& command) {
    // The table picks the flag and the word together, so a new distance needs a row with a
    // matching pair and no new function.
    command.self->flags |= Flag;
    if (command.argsLeft() < 1) return;
    // A line that gives 250 stores 25.0.
    command.self->work[Word] = command.popFloat() / 10.0f;
    takeSurplusNumber(command);
}

// What emitters, steam jets and ladders take after their on flag: two times, then groups that may be left out.
struct JetProps {
    // The two times have no defaults, so a row that uses popJetProps must ask for at least three
    // values: the on flag and these two.
    float onSeconds;
    float offSeconds;
    std::array<float, 2> size{1.0f, 1.0f};
    float speed = 1.0f;
    std::array<float, 2> alphaRate{4.0f, 4.0f};
};

// The first group that is not there in full keeps its defaults, and so does every group after it.
JetProps popJetProps(Command& command) {
    // Values in braces are evaluated left to right, so the first number is onSeconds. The same
    // pops as arguments of an ordinary call would have no fixed order.
    JetProps props{command.popFloat(), command.popFloat()};
    // With one number left after the times, size stays 1 and 1, and that number is not taken as
    // the speed either, because the groups are told apart only by their place.
    if (command.argsLeft() < 2) return props;
    props.size = {command.popFloat(), command.popFloat()};
    if (command.argsLeft() < 1) return props;
    props.speed = command.popFloat();
    if (command.argsLeft() < 2) return props;
    props.alphaRate = {command.popFloat(), command.popFloat()};
    return props;
}

// Set is a template argument, so a setter of this shape goes straight into the table without a
// wrapper of its own.
template <void (*Set)(Instance*, int)>
void passInt(Command& command) {
    Set(command.self, command.popInt());
}

template <void (*Set)(Instance*, float, float)>
void passTwoFloats(Command& command) {
    // The first value needs its own variable because C++ does not fix the order in which arguments
    // are evaluated. The last pop can stay inside the call, as nothing else there moves through
    // the line.
    const float first = command.popFloat();
    Set(command.self, first, command.popFloat());
}

void scriptExe_bpSys_PropsSetupTimes(Command& command) {
    const bool on = command.popBool();
    const float onSeconds = command.popFloat();
    bpSys_PropsSetupTimes(command.self, on, onSeconds, command.popFloat());
}

void scriptExe_bpSys_PropsSetupForce(Command& command) { bpSys_PropsSetupForce(command.self, command.popVector()); }

// The alpha rates are read if the line has them, but they are not passed on to the emitter.
void scriptExe_bpSys_PropsSetup(Command& command) {
    const bool on = command.popBool();
    const JetProps jet = popJetProps(command);
    bpSys_PropsSetup(command.self, on, jet.onSeconds, jet.offSeconds, jet.size[0], jet.size[1], jet.speed);
}

// Serves both steamSprayProps: and steamFireProps:. The flag is a number here, with anything but 0
// meaning on, where the emitter commands read theirs with popBool.
void scriptExe_steamSprayProps(Command& command) {
    const bool on = command.popInt() != 0;
    const JetProps jet = popJetProps(command);
    steamSpray_PropsSetup(command.self, on, jet.onSeconds, jet.offSeconds, jet.size[0], jet.size[1], jet.speed,
                          jet.alphaRate[0], jet.alphaRate[1]);
}

// The line must give two rates, but the first serves for both.
void scriptExe_steamSprayAlpha(Command& command) {
    const std::string_view mode = command.popString();
    const float rate = command.popFloat();
    steamSpary_alphaSetup(command.self, mode, rate, rate);
}

// Ladders use the times and the size only; a speed or alpha rates on the line have no effect.
void scriptExe_jladderProps(Command& command) {
    const bool on = command.popInt() != 0;
    const JetProps jet = popJetProps(command);
    jladder_PropsSetup(command.self, on, jet.onSeconds, jet.offSeconds, jet.size[0], jet.size[1]);
}

// The line gives rate, fog, view and then colour, but the setter wants colour, rate, view and then
// fog. The two targets change places on the way, and both are floats, so the compiler would not
// notice a mix-up.
void scriptExe_fogTrigger_setFog(Command& command) {
    const float rate = command.popFloat();
    const float fogTarget = command.popFloat();
    const float viewTarget = command.popFloat();
    const int colour[] = {command.popInt(), command.popInt(), command.popInt()};
    fogTrigger_setFog(command.self, colour[0], colour[1], colour[2], rate, viewTarget, fogTarget);
}

// The line's last three numbers are not used.
void scriptExe_fogTrigger_setAmb(Command& command) {
    const float colour[] = {command.popFloat(), command.popFloat(), command.popFloat()};
    fogTrigger_setAmb(command.self, colour[0], colour[1], colour[2]);
}

// The number and prefix go on without the instance, unlike the object version below, which passes
// command.self as well.
void scriptExe_createBspTextureSwapInst(Command& command) {
    const std::string_view prefix = command.popString();
    createBspTextureSwapInst(prefix, command.popInt());
}

void scriptExe_createObjTextureSwapInst(Command& command) {
    const std::string_view prefix = command.popString();
    createObjTextureSwapInst(command.self, prefix, command.popInt());
}

// The level's gem total with the chest's worth added; nothing when the worth or the total would not fit in an int.
std::optional<int> levelTotalWith(const ChestGems& gems) {
    const std::optional<int> worth = gems.checkedValue();
    int total = 0;
    // The builtin returns true when the sum does not fit: a total of 2147483647 with a worth of 1
    // gives nothing. The test of worth comes first, so an empty optional is not read.
    if (!worth || __builtin_add_overflow(MAX_NUM_OF_GEMS_PER_LEVEL, *worth, &total)) return std::nullopt;
    return total;
}

void scriptExe_setupChestGems(Command& command) {
    // The gem record is written only on an object that already runs chestCode, so the line has to
    // come after the object was given that code. Other objects pass over it without a refusal.
    if (command.self->code != chestCode) return;
    const ChestGems gems{command.popInt(), command.popInt(), command.popInt(), command.popInt()};
    // Counts whose worth, or the level's total with it, would not fit are refused, and the chest keeps what it had:
    // the sums would wrap round to a wrong total, even a negative one.
    const std::optional<int> total = levelTotalWith(gems);
    // Leaving before either write keeps the chest's record and the level's total in step.
    if (!total) return command.refuse();
    record<ChestGems>(command.self) = gems;
    MAX_NUM_OF_GEMS_PER_LEVEL = *total;
}

// The table lets this run with no object in context, so the position is read only after the null
// test.
void scriptExe_add_halo(Command& command) {
    const int colour[] = {command.popInt(), command.popInt(), command.popInt(), command.popInt()};
    if (command.self) create_halo_object(command.self->pos, colour[0], colour[1], colour[2], colour[3]);
}

}  // namespace

// Each row gives the word, what it needs, how many values it takes and its handler. Handlers in
// Needs::Instance rows use command.self without a null test, and those that pop a fixed number of
// values rely on the row's minimum. If a handler starts to read more, raise its count too.
CommandTable effectCommands() {
    return {
        {"script_soundIndex:", Needs::Instance, exactly(1), setIntWord<kScriptSoundIndex>},
        {"script_soundVolume:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundVolume>},
        {"script_soundFadeoff:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundFadeoff>},
        {"script_soundRange:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundRange>},
        {"script_soundPitch:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundPitch>},
        {"script_minRange:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundMinRange>},
        {"script_soundVaryPitch:", Needs::Instance, exactly(1), setFloatWord<kScriptSoundVaryPitch>},
        {"script_soundCount:", Needs::Instance, exactly(1), setIntWord<kScriptSoundCount>},

        {"set_world_ambient:", Needs::Instance, kAnyArgs, setZoneAmbient},
        {"set_fog_color:", Needs::Instance, kAnyArgs, setZoneFogColour},
        {"set_fog_distance:", Needs::Instance, kAnyArgs, setZoneDistance<kFlagZoneFogDistance, kZoneFogDistance>},
        {"set_clip_distance:", Needs::Instance, kAnyArgs, setZoneDistance<kFlagZoneViewDistance, kZoneViewDistance>},
        {"fogTrigger_setFog:", Needs::Instance, atLeast(6), scriptExe_fogTrigger_setFog},
        {"fogTrigger_setAmb:", Needs::Instance, atLeast(6), scriptExe_fogTrigger_setAmb},

        {"bpSys_setTexId:", Needs::Instance, atLeast(1), passInt<bpSys_setTexId>},
        {"bpSys_setTime:", Needs::Instance, atLeast(3), scriptExe_bpSys_PropsSetupTimes},
        {"bpSys_setForce:", Needs::Instance, atLeast(3), scriptExe_bpSys_PropsSetupForce},
        {"bpSys_setSize:", Needs::Instance, atLeast(2), passTwoFloats<bpSys_PropsSetupSize>},
        {"bpSys_setSpeed:", Needs::Instance, atLeast(2), passTwoFloats<bpSys_PropsSetupSpeed>},
        {"bpSys_setProps:", Needs::Instance, atLeast(3), scriptExe_bpSys_PropsSetup},

        {"steamSprayProps:", Needs::Instance, atLeast(3), scriptExe_steamSprayProps},
        {"steamFireProps:", Needs::Instance, atLeast(3), scriptExe_steamSprayProps},
        {"steamSprayTexId:", Needs::Instance, atLeast(1), passInt<steamSpray_setSteamSparyTexId>},
        {"steamSprayAlpha:", Needs::Instance, atLeast(3), scriptExe_steamSprayAlpha},

        {"bspTextureSwap:", Needs::Instance, atLeast(2), scriptExe_createBspTextureSwapInst},
        {"objTextureSwap:", Needs::Instance, atLeast(2), scriptExe_createObjTextureSwapInst},
        {"objTextureScroll:", Needs::Instance, atLeast(2), passTwoFloats<createInst_scrollUV>},

        {"pFlag_setSize:", Needs::Instance, atLeast(2), passTwoFloats<pFlag_setSize>},
        {"pFlag_setTexId:", Needs::Instance, atLeast(1), passInt<pFlag_setTexID>},
        {"chestGems:", Needs::Instance, atLeast(4), scriptExe_setupChestGems},
        {"jladderProps:", Needs::Instance, atLeast(3), scriptExe_jladderProps},
        {"add_halo:", Needs::Nothing, exactly(4), scriptExe_add_halo},
    };
}

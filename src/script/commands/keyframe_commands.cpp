// The keyframes of a placed object. A "total_…:" line makes a channel at its full size and the lines after it fill it
// in order. A line with too few numbers does not use up its element.
#include "frame/text.h"
#include "script/commands/command_table.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/keyframes.h"

namespace {

// Scripts give times in ticks and the channels hold seconds, so 9600 becomes 2.0.
constexpr float g_ticksPerSec = 4800.0f;
// That is 65536 elements. Because a channel is made at its full size at once, this bounds what a
// single line can ask for.
constexpr int kMaxChannelLength = 1 << 16;

float popTime(Command& command) { return command.popFloat() / g_ticksPerSec; }

template <std::size_t Count>
bool popNumbers(Command& command, std::array<float, Count>& numbers) {
    // The count is checked before the first pop, so the array is either filled completely or left
    // as it was.
    if (command.argsLeft() < static_cast<int>(Count)) return false;
    for (float& number : numbers) number = command.popFloat();
    return true;
}

// The word is used up whether it is known or not, so the numbers after it are read from the right
// place even for an Unknown key.
KeyType popKeyType(Command& command) {
    const std::string_view word = command.popString();
    for (const KeyType type : {KeyType::Tcb, KeyType::Bezier, KeyType::Linear}) {
        // The enum value is the index into the name table, so the names must stand in the same
        // order as KeyType.
        if (equalsIgnoringCase(word, animkeyTypeNames[static_cast<int>(type)])) return type;
    }
    return KeyType::Unknown;
}

// The numbers that close a key of its type. Rotation keys have none for a bezier curve.
template <typename Key>
bool popCurve(Command& command, Key& key) {
    if (key.keyType == KeyType::Tcb) return popNumbers(command, key.tcb);
    // This is settled at compile time: for a key type without a bezier member the branch is
    // dropped, which is what lets RotKey use this template. Such a key, like a linear or unknown
    // one, reads no closing numbers and still succeeds.
    if constexpr (requires { key.bezier; }) {
        if (key.keyType == KeyType::Bezier) return popNumbers(command, key.bezier);
    }
    return true;
}

// Writes straight into the channel's next element. When it returns false the element may be half
// written, which does no harm because addElement leaves fill alone and the next good line writes
// over it.
bool scriptExe_setPosKey(Command& command, PosKey& key) {
    key.keyType = popKeyType(command);
    // Four numbers are the time and the three parts of the position. The type word has already
    // been popped and is not counted.
    if (command.argsLeft() < 4) return false;
    key.time = popTime(command);
    key.pos = command.popPosition();
    return popCurve(command, key);
}

bool scriptExe_setRotKey(Command& command, RotKey& key) {
    key.keyType = popKeyType(command);
    if (command.argsLeft() < 4) return false;
    key.time = popTime(command);
    key.rot = command.popVector();
    return popCurve(command, key);
}

bool scriptExe_setScaleKey(Command& command, ScaleKey& key) {
    key.keyType = popKeyType(command);
    if (command.argsLeft() < 8) return false;
    key.time = popTime(command);
    key.scale = command.popScale();
    // The axis comes before the curve on the line, and && keeps that order and stops if the axis
    // is short.
    return popNumbers(command, key.axis) && popCurve(command, key);
}

bool scriptExe_setFovKey(Command& command, FovKey& key) {
    if (command.argsLeft() < 2) return false;
    // Fov keys have no type word and no curve, just a time and a value, popped left to right
    // inside the braces.
    key = {popTime(command), command.popFloat()};
    return true;
}

bool scriptExe_setPosTrack(Command& command, PosTrack& track) {
    if (command.argsLeft() < 4) return false;
    track = {popTime(command), command.popPosition()};
    return true;
}

bool scriptExe_setRotTrack(Command& command, RotTrack& track) {
    if (command.argsLeft() < 4) return false;
    // Turns the exported angles by the same constant that scriptExe_closeTomCamInst uses for a
    // camera's resting angles.
    track = {popTime(command), command.popVector() + kExportedCameraTurn};
    return true;
}

bool scriptExe_setScaleTrack(Command& command, ScaleTrack& track) {
    if (command.argsLeft() < 8) return false;
    track = {popTime(command), command.popScale()};
    return popNumbers(command, track.axis);
}

// Keyframes are freed when deletion is requested, so an object that is already on its way out gets none.
void scriptExe_createAnimation(Command& command) {
    if (!isAlive(command.self)) return command.refuse();
    tomAnim_create(command.self);
}

template <auto Channel>
void createChannel(Command& command) {
    const int length = command.popInt();
    // tomAnim is missing until begin_animation: has run, so a channel asked for earlier is
    // refused. Negative lengths are refused before they can reach the allocation.
    if (!command.self->tomAnim || length < 0 || length > kMaxChannelLength) return command.refuse();
    (command.self->tomAnim->*Channel).emplace(length);
}

// A camera's angle fields hold its look direction, which a track must not overwrite.
void scriptExe_createTotalRotTracks(Command& command) {
    // For a camera the line is passed over, so the channel is not made and the rot_track: lines
    // that follow find nothing to fill.
    if (command.self->code != camRot_update) createChannel<&TomAnim::rotTracks>(command);
}

template <auto Channel, auto Read>
void addElement(Command& command) {
    if (!command.self->tomAnim) return;
    auto& channel = command.self->tomAnim->*Channel;
    // The tests run in order: the channel exists, it has room, and the line could be read. Only
    // then does fill move on. If the second of three lines is too short, fill stays at 1 and the
    // third line goes into element 1.
    if (channel && channel->next() && Read(command, *channel->next())) ++channel->fill;
}

}  // namespace

// The key and track rows ask for just one value because the readers check their own counts, which
// depend on the key's type.
CommandTable keyframeCommands() {
    return {
        {"begin_animation:", Needs::Instance, kAnyArgs, scriptExe_createAnimation},
        {"end_animation:", Needs::Instance},
        {"total_pos_keys:", Needs::Instance, atLeast(1), createChannel<&TomAnim::posKeys>},
        {"total_rot_keys:", Needs::Instance, atLeast(1), createChannel<&TomAnim::rotKeys>},
        {"total_scale_keys:", Needs::Instance, atLeast(1), createChannel<&TomAnim::scaleKeys>},
        {"total_fov_keys:", Needs::Instance, atLeast(1), createChannel<&TomAnim::fovKeys>},
        {"total_pos_tracks:", Needs::Instance, atLeast(1), createChannel<&TomAnim::posTracks>},
        {"total_rot_tracks:", Needs::Instance, atLeast(1), scriptExe_createTotalRotTracks},
        {"total_scale_tracks:", Needs::Instance, atLeast(1), createChannel<&TomAnim::scaleTracks>},
        {"pos_key:", Needs::Instance, atLeast(1), addElement<&TomAnim::posKeys, scriptExe_setPosKey>},
        {"rot_key:", Needs::Instance, atLeast(1), addElement<&TomAnim::rotKeys, scriptExe_setRotKey>},
        {"scale_key:", Needs::Instance, atLeast(1), addElement<&TomAnim::scaleKeys, scriptExe_setScaleKey>},
        {"fov_key:", Needs::Instance, atLeast(1), addElement<&TomAnim::fovKeys, scriptExe_setFovKey>},
        {"pos_track:", Needs::Instance, atLeast(1), addElement<&TomAnim::posTracks, scriptExe_setPosTrack>},
        {"rot_track:", Needs::Instance, atLeast(1), addElement<&TomAnim::rotTracks, scriptExe_setRotTrack>},
        {"scale_tracks:", Needs::Instance, atLeast(1), addElement<&TomAnim::scaleTracks, scriptExe_setScaleTrack>},
    };
}

// What the title screen plays when it is left alone. A recording is flown blind, so look at it again after changing its
// level or the way Dorrel flies: Roads.TheTitlePlaysADemo takes pictures.
#include <span>

#include "frame/level_request.h"
#include "frame/text.h"
#include "mkdisc/kit/disc.h"
#include "platform/console/pad.h"

namespace {

constexpr int kDemoFrames = 1800;
constexpr int kFramesPerShot = 24;
constexpr int kTapFrames = 4;

enum Action { kHover, kFly, kShoot };

// The controller, held so for a while.
struct Move {
    int frames;
    int right;  // the stick, to kPADStickRange either way
    int dive;
    Action action;
};

void writeStatus(ByteWriter& out, const Move& move, int frame) {
    const bool tapping = move.action == kShoot && frame % kFramesPerShot < kTapFrames;
    out.u16(tapping ? kPADButtonA : 0);
    out.i8(static_cast<std::int8_t>(move.right));
    out.i8(static_cast<std::int8_t>(move.dive));
    out.zeros(2);  // the C stick
    out.u8(move.action == kFly ? 255 : 0);
    out.zeros(5);  // the right trigger, analog A and B, the error code, padding
}

// After the last move the controller lies still.
void record(kit::Disc& disc, int demoLevel, std::span<const Move> moves) {
    ByteWriter out;
    out.i32(demoLevel);
    out.i32(kDemoFrames);
    const std::size_t end = out.size() + kDemoFrames * kPADStatusSize;
    for (const Move& move : moves) {
        for (int frame = 0; frame < move.frames; ++frame) writeStatus(out, move, frame);
    }
    Bytes file = out.take();
    file.resize(end);
    disc.file(formatText("scriptC/demos/demo_lv%02d_000.dat", demoLevel), std::move(file));
}

// clang-format off
constexpr Move kVillage[] = {
    // Down into the canal, and along its gems.
    {31, 0, 0, kHover}, {15, -90, 30, kFly}, {15, -70, 20, kFly}, {15, -20, 0, kFly}, {30, 0, 0, kFly},
    {15, 90, -25, kFly}, {15, 85, 0, kFly}, {15, 20, 0, kFly}, {30, 0, 0, kFly}, {15, 0, -20, kFly}, {15, 0, 0, kFly},
    {15, -20, 0, kFly}, {30, 0, 0, kFly}, {15, 0, -20, kFly}, {75, 0, 0, kFly}, {15, 0, 20, kFly}, {165, 0, 0, kFly},
    // Round to the left, and back along the bank.
    {15, -70, -40, kFly}, {15, -30, -30, kFly}, {15, -20, -25, kFly}, {15, 0, -20, kFly}, {15, -90, 45, kHover},
    {15, -90, 35, kHover}, {15, -90, 20, kHover}, {15, -30, 0, kFly}, {30, 0, 0, kFly}, {15, -90, 0, kFly},
    {15, -60, 0, kFly}, {15, -20, 0, kFly}, {75, 0, 0, kFly}, {15, 20, -20, kFly},
    // Up the west street, by the ice shots.
    {30, 90, 0, kFly}, {15, 45, 0, kFly}, {15, 35, 0, kFly}, {15, 85, 0, kFly}, {15, 35, 0, kFly}, {15, 0, 0, kFly},
    {15, 20, 0, kFly}, {15, 0, 20, kFly}, {45, 0, 0, kFly}, {15, -20, 0, kFly}, {15, 0, 0, kFly}, {30, 90, 0, kFly},
    {15, 35, 0, kFly}, {15, 20, -20, kFly}, {30, 0, 0, kFly},
    // The knight who guards a gem.
    {15, -45, 25, kHover}, {15, -20, 0, kHover}, {192, 0, 0, kShoot},
    // Past him, and up to the town wall.
    {30, 0, 0, kFly}, {15, 20, 0, kFly}, {15, 0, 0, kFly}, {15, 0, -20, kFly}, {15, 35, -60, kFly}, {15, 0, -35, kFly},
    {15, 0, -25, kFly}, {15, 0, -20, kFly}, {30, 0, 0, kFly}, {15, 0, -20, kFly}, {15, -20, 0, kFly},
    {15, 45, -30, kFly}, {15, 0, -20, kFly}, {15, 0, 0, kFly}, {15, 0, -20, kFly}, {15, 20, 0, kFly},
    {15, 0, -20, kFly}, {15, 90, 90, kHover}, {15, 75, 65, kFly}, {15, 0, 40, kFly}, {15, 0, 25, kFly},
    {15, 0, 20, kFly}, {15, 20, 20, kFly}, {15, 25, -30, kFly}, {15, 0, -20, kFly}, {45, 0, 0, kFly},
};
// clang-format on

}  // namespace

RECIPE(demos) { record(disc, kKnightsLevel, kVillage); }

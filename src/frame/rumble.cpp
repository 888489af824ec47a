/*
 * Plays each rumble pattern as an instance in the world. makeRumble creates it, and rumbleUpdate
 * then drives the motor, steps the strengths and deletes the instance when its frames run out.
 */
#include "frame/rumble.h"

#include "frame/maths.h"
#include "frame/pad.h"
#include "platform/console/pad.h"
#include "script/instance.h"
#include "world/level.h"

namespace {

constexpr int kFullStrength = 255;

struct RumblePattern {
    int frames = 0;
    int level = 0;
    int level2 = 0;
    int step = 0;
    int step2 = 0;
};

}  // namespace

void padDataStruct_setMotors(padDataStruct* record, int strength, int /*strength2*/) {
    const bool wanted = strength > 0;
    // motorOn remembers the last command, so the console is called only on a change.
    if (!record || record->motorOn == wanted) return;
    PADControlMotor(record->channel, wanted);
    record->motorOn = wanted;
}

void makeRumble(padDataStruct* padRecord, int strength, int strength2, int step, int step2, int frames) {
    if (!RUMBLE_ON) return;
    if (Instance* pattern = instanceAt(init_inst(WorldMiddle, kUntyped, InstanceKind::Code, rumbleUpdate))) {
        record<RumblePattern>(pattern) = {frames, strength, strength2, step, step2};
    }
    if (frames <= 0) padDataStruct_setMotors(padRecord, 0, 0);
}

// Patterns that overlap all switch the one motor: the last to run in a frame has its way.
void rumbleUpdate(Instance* self) {
    auto& pattern = record<RumblePattern>(self);
    --pattern.frames;
    padDataStruct_setMotors(gActivePads[0], pattern.level, pattern.level2);
    // Level 100 with step -40 runs as 100, 60, 20, 0, so the motor stops on the fourth run even if
    // frames remain.
    pattern.level = clampTo(pattern.level + pattern.step, 0, kFullStrength);
    pattern.level2 = clampTo(pattern.level2 + pattern.step2, 0, kFullStrength);
    if (pattern.frames <= 0) {
        padDataStruct_setMotors(gActivePads[0], 0, 0);
        del_inst(self);
    }
}

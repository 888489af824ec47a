/*
 * Lights five lamps in turn without any link between them: each counts down on its own from a
 * start 60 frames after the last, and is lit while its counter is below 60.
 */
#include "worlds/factory/chasing_light.h"

#include "script/generic/placement.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kLitFrames = 60;
constexpr int kCycleFrames = 5 * kLitFrames;

struct ChasingLight {
    int lightCounter = 0;
    bool clickArmed = true;
};

void setUp(int slot, int place) {
    inst[slot].code = processLight;
    record<ChasingLight>(&inst[slot]) = {.lightCounter = place * kLitFrames};
}

}  // namespace

void instSetup_light01(int slot) { setUp(slot, 1); }
void instSetup_light02(int slot) { setUp(slot, 2); }
void instSetup_light03(int slot) { setUp(slot, 3); }
void instSetup_light04(int slot) { setUp(slot, 4); }
void instSetup_light05(int slot) { setUp(slot, 5); }

void processLight(Instance* self) {
    auto& light = record<ChasingLight>(self);
    const bool lit = light.lightCounter < kLitFrames;
    // The first lamp starts at 60 and lights one frame later. Both 0 and 300 are counted, so a
    // round takes 301 frames.
    light.lightCounter = light.lightCounter == 0 ? kCycleFrames : light.lightCounter - 1;

    self->tint.red = self->tint.green = self->tint.blue = lit ? 255 : 55;
    if (lit && light.clickArmed)
        init_SoundFXCount(kBankSounds, self->pos, kSoundPuzzleSwitch, kPositional, 42, 0.5f, 0.2f);
    // Armed again only while dark, so the click sounds on the first lit frame and not on all 60.
    light.clickArmed = !lit;
    posRotObject(self);
}

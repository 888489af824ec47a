/*
 * Waits for gotHeart, then parks the hero and swings the door open over 90 frames, ending with a
 * scene and the quest marked done. In a tower already won the door is turned at once and
 * templeDoorCode is not installed.
 */
#include "worlds/medieval/tower/temple_door.h"

#include <cmath>
#include <numbers>

#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/cutscene/timeline.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr float kFullSwing = 180.0f;

struct TempleDoor {
    float swingAngle = 0.0f;
    float closedYaw = 0.0f;
};

void finishQuest(Instance* self) {
    // Ends the calls to templeDoorCode, so the quest is counted once.
    self->code = nullptr;
    globalTomAnim_playLabel("princesswin1_setup");
    dorrelPuzzles.done |= kQuestTower;
    ++dorrelPuzzles.medievalQuestsDone;
}

}  // namespace

void initTempleDoor(Instance* self) {
    if (isQuestDone(kQuestTower)) {
        self->angY -= 90.0f;
        position_object(self);
    } else {
        self->code = templeDoorCode;
    }
    lightMeOff(self);
}

void templeDoorCode(Instance* self) {
    auto& door = record<TempleDoor>(self);
    if (!gotHeart) {
        door.closedYaw = self->angY;
        return;
    }
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
    if (door.swingAngle < kFullSwing) door.swingAngle += 2.0f;
    if (door.swingAngle >= kFullSwing) finishQuest(self);

    // Quick at first, then easing: a swing of 90 gives 0.71 and 180 gives 1. With a closed yaw of
    // 30 and a trigger of 1, the door ends at -60.
    const float openness = std::sin(std::numbers::pi_v<float> * door.swingAngle / 360.0f);
    self->angY = door.closedYaw - 90.0f * static_cast<float>(self->work[kTriggerId]) * openness;
    if (self->visible) posRotObject(self);
}

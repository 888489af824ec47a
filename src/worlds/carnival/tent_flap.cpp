/*
 * Runs the tent flap as a small state machine kept in the instance's flags, and sets up the
 * breakable canvas wall. Until the quests are done the flap only shows and clears its hint. Then
 * open looks up the curtain once, and the flap waits for the cutscene's cue. The cue sets
 * kFlapRollingUp, and rollUp shortens both cloths each frame until it takes the flap's code away.
 */
#include "worlds/carnival/tent_flap.h"

#include "frame/text.h"
#include "frontend/dialogue.h"
#include "frontend/hints.h"
#include "hero/companions/quest_engine.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "worlds/spirit/trials/breakable_wall.h"

namespace {

constexpr std::uint32_t kFlapOpened = 0x1;
constexpr std::uint32_t kFlapHintShown = 0x2;
constexpr std::uint32_t kFlapRollingUp = 0x4;

constexpr int kCueRollUp = 101;
constexpr int kFlapHint = 0;
constexpr float kHintOpensWithin = 0.8f;
constexpr float kHintClosesBeyond = 1.4f;
constexpr float kRollSpeed = 0.005f;
constexpr float kRolledUp = 0.1f;
constexpr int kWallPieces = 5;

struct TentFlap {
    InstanceRef curtain;
};

void open(Instance* self) {
    self->flags |= kFlapOpened;
    const int curtain = g_objTOC_findIndexForName("lvl6_curtainl");
    // Only a curtain within 1 of the flap is taken. With none found, the flap rolls up alone.
    record<TentFlap>(self).curtain = InstanceRef::fromSlot(getFirstInstanceInSph(curtain, self->pos, 1.0f));
}

void showHint(Instance* self) {
    const bool shown = (self->flags & kFlapHintShown) != 0;
    // The gap between 0.8 and 1.4 keeps the hint from flickering when the camera stays near one
    // limit.
    if (shown && self->camDist > kHintClosesBeyond) {
        self->flags &= ~kFlapHintShown;
        if (MENU_FLAG) clearDialogText();
    } else if (!shown && self->camDist < kHintOpensWithin) {
        init_Menu(kFlapHint);
        self->flags |= kFlapHintShown;
    }
}

void shorten(Instance* cloth) {
    cloth->scale.z -= kRollSpeed;
    posRotObjectScale(cloth);
}

void rollUp(Instance* self) {
    // The cue need only be seen in one frame, as this flag carries the rolling on after it.
    self->flags |= kFlapRollingUp;
    shorten(self);
    if (Instance* curtain = record<TentFlap>(self).curtain) shorten(curtain);
    // From a scale of 1 this takes about 180 frames.
    if (self->scale.z <= kRolledUp) self->code = nullptr;
}

// Counts from 0 but names from 1: 0 gives "tentwallpiece1".
std::string wallPiece(int n) { return formatText("tentwallpiece%i", n + 1); }

}  // namespace

void tentFlapCode(Instance* self) {
    if (self->flags & kFlapOpened) {
        if (g_setMe == kCueRollUp || (self->flags & kFlapRollingUp)) rollUp(self);
    } else if (areAllQuestsDone(kJackDoorQuests)) {
        open(self);
    } else {
        showHint(self);
    }
}

void loadTentWallPieces() {
    for (int n = 0; n < kWallPieces; ++n) g_objTOC_loadDffByName(wallPiece(n));
}

void lvl06_brkwall_initInst(Instance* wall) {
    wall->code = wallBreakCode;
    auto& canvas = record<BreakableWall>(wall);
    canvas = {.wallArmed = true, .copies = 1, .pieceCount = kWallPieces, .breakSound = kSoundWoodCrack};
    // The models are looked up by the same names that loadTentWallPieces loads, so the two must
    // stay in step.
    for (int n = 0; n < kWallPieces; ++n) canvas.pieces[n] = g_objTOC_findIndexForName(wallPiece(n));
}

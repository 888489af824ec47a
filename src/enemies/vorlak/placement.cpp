// Vorlak as a script places him: a talking character, in the house and before the final battle.
#include "script/generic/placement.h"

#include "enemies/vorlak/clips.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/level_request.h"
#include "frontend/dialogue.h"
#include "frontend/quest_progress.h"
#include "hero/companions/cues.h"
#include "hero/companions/play_label.h"
#include "hero/companions/talker.h"
#include "script/generic/appearance.h"
#include "world/cutscene/timeline.h"

namespace {

void openFinalBattle(Instance* self) {
    self->motion.velocity.y = 100.0f;
    dorrelPuzzles.finalBattlePhase = 0;
    setup_playLabel("start", 0, true);
    g_setMe = kCueHoldTalkers;
    if (isQuestGiven(kQuestVorlak)) skippable = true;
}

// The house controller wakes him when a scene calls him up.
void lurk(Instance* self) {
    record<Talker>(self).talkState = TalkState::Exhausted;
    self->code = nullptr;
}

}  // namespace

void dffSetup_vorlak() { loadCharacterClips(kVorlakClipSet, kNoType); }

void instSetup_vorlak(int slot) {
    Instance* self = &inst[slot];
    setup_npc(slot, 1);
    self->renderMode = RenderMode::Faded;
    self->alpha = 0;
    setAtomicFlags(self, 0);
    self->destBlend = RwBlendFunction::One;
    bright_object(self, 240);
    if (level == kFinalBattleLevel) openFinalBattle(self);
    if (level == kHouseLevel) lurk(self);
    self->scale = uniform(1.0f);
    posRotObjectScale(self);
}

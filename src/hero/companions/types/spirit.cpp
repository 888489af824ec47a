// The people of the spirit world and of the house.
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "hero/companions/character_types.h"
#include "hero/companions/good_witch.h"
#include "hero/companions/witch.h"
#include "platform/engine/atomic.h"
#include "script/object_catalogue.h"

namespace {

void dffSetupGuardian(int index) { loadCharacter(kGuardianClipSet, index); }

// Her clips carry her well outside her model's own bounds.
void widenBounds(RpAtomic* atomic) {
    if (!atomic) return;
    RpGeometry* geometry = atomic->geometry;
    // Calculated afresh from the geometry before it is enlarged, so a second setup does not
    // enlarge it twice: a radius of 0.4 becomes 0.6 both times.
    geometry->boundingSphere = RpGeometryCalcBoundingSphere(geometry);
    geometry->boundingSphere.radius *= 1.5f;
    atomic->boundingRadius = 10.0f;
}

}  // namespace

bool scriptExe_setupAs_guardian(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetupGuardian(index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup guardian(index);
    guardian.useSoundCues(kCuesGuardian);
    widenBounds(guardian.self->atomic);
    skipIfGiven(kQuestSpiritTests);
    // Once the tests are passed the guardian needs neither bones nor a counter, so the rest of the
    // setup is left out.
    if (isQuestDone(kQuestSpiritTests)) {
        guardian.exhaust();
        return true;
    }
    guardian.useBones(22, 35);
    // More than twice the 0.4 that setup_npc gives, so the hero is addressed from further away.
    guardian.talker.talkRadius = 1.0f;
    // Zeroed before the wait, so that a count left at the goal cannot set off the thanks at once.
    dorrelPuzzles.spiritTestsPassed = 0;
    guardian.waitFor(dorrelPuzzles.spiritTestsPassed, kSpiritTestsGoal);
    return true;
}

bool scriptExe_setupAs_goodWitch(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) {
        dffSetup_goodWitch(index);
        g_objTOC_loadDffByName("piratehat");  // for the hero, when he takes the ship's wheel
    }
    if (phase == SetupPhase::Setup) instSetup_goodWitch(index);
    return true;
}

// Loading and setup are both done by the witch's own code; this merely passes on the phase.
bool scriptExe_setupAs_nimsy(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_nimsy(index);
    if (phase == SetupPhase::Setup) instSetup_nimsy(index);
    return true;
}

// He lives behind the bookcase.
bool scriptExe_setupAs_briskPelican(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kPelicanClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup pelican(index, Idling::WithFidget);
    // If the bookcase was solved on an earlier visit, the pelican is awake from the start.
    // Otherwise it sleeps until the puzzle reports 1.
    if (!isQuestDone(kQuestBookcase)) pelican.sleepUntil(dorrelPuzzles.bookcaseSolved, 1);
    return true;
}

bool scriptExe_setupAs_vorlakEyes(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kVorlakEyesClipSet, index);
    // Needs none of the quest arrangements, so it goes straight to setup_npc. With one idle clip,
    // idle does not start a fidget.
    if (phase == SetupPhase::Setup) setup_npc(index, 1);
    return true;
}

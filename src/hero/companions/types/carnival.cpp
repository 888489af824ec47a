// The people of the carnival.
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "hero/companions/character_types.h"
#include "hero/companions/play_label.h"
#include "hero/companions/quest_engine.h"
#include "worlds/carnival/big_top/ring_contest.h"

namespace {

constexpr int kMascotItemsGoal = kCarnivalPiecesGoal + 1;  // the shot from the cannon counts too
constexpr int kJackBeatenStage = 4;

// The ring master's lines that offer the later races.
constexpr int kSecondRaceLine = 5;
constexpr int kThirdRaceLine = 9;

void dffSetup_ringMaster(int index) { loadCharacter(kRingMasterClipSet, index, "ticket2"); }

void resumeContest(CharacterSetup& ringMaster, int racesWon, int line, Quest nextRace) {
    ringMaster.talker.lineIndex = line;
    dorrelPuzzles.ringContestState = racesWon;
    skipIfGiven(nextRace);
}

}  // namespace

// Loading and setting up are separate calls: the first brings in the clips and the ticket, the
// second builds the character from them. Any other phase does nothing and reports success.
bool scriptExe_setupAs_mascot(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kMascotClipSet, index, "ticket1");
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup mascot(index);
    mascot.handOut("ticket1", 15, 20);
    if (isQuestDone(kQuestCannon)) {
        mascot.remove();
        return true;
    }
    skipIfGiven(kQuestCannon);
    // Both counts start from zero on a new visit while the quest is open, so pieces found earlier
    // do not count towards the goal.
    dorrelPuzzles.carnivalPiecesTotal = dorrelPuzzles.carnivalPiecesFound = 0;
    mascot.leaveWhenDone();
    mascot.waitFor(dorrelPuzzles.carnivalPiecesTotal, kMascotItemsGoal);
    return true;
}

// The mascot again, at the door to the jack-in-the-box.
bool scriptExe_setupAs_bdoorQMascot(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kMascotClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup mascot(index);
    if (isQuestDone(kQuestJack)) mascot.exhaust();
    // The third race is one of the jack's door quests, so whenever the mascot is removed here the
    // scene below cannot start.
    if (!isQuestDone(kQuestRingRace3)) mascot.remove();
    if (areAllQuestsDone(kJackDoorQuests)) playStartScene();
    return true;
}

bool scriptExe_setupAs_ringMaster(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_ringMaster(index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup ringMaster(index, Idling::WithFidget);
    ringMaster.handOut("ticket2", 12, 11);
    ringMaster.useSoundCues(kCuesRingMaster);
    if (isQuestDone(kQuestRingRace3)) {
        ringMaster.exhaust();
    } else if (isQuestDone(kQuestRingRace2)) {
        resumeContest(ringMaster, 2, kThirdRaceLine, kQuestRingRace3);
    } else if (isQuestDone(kQuestRingRace1)) {
        resumeContest(ringMaster, 1, kSecondRaceLine, kQuestRingRace2);
    }
    // Follows the choice above, so ringContestState is already restored, and runs even when the
    // ring master has nothing left to say.
    createRings(index);
    return true;
}

bool scriptExe_setupAs_gStrongman(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kStrongmanClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup strongman(index, Idling::WithFidget);
    // The thanks wait for the jack's stage to reach 4. The stage is not reset here, since it
    // belongs to the boss fight.
    strongman.waitFor(dorrelPuzzles.jackStage, kJackBeatenStage);
    skipIfGiven(kQuestJack);
    return true;
}

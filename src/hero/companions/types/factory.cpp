// The people of the factory.
#include "frame/level_request.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "hero/companions/character_types.h"
#include "hero/companions/factory_robot.h"
#include "hero/companions/play_label.h"
#include "hero/companions/quest_engine.h"
#include "hero/tints.h"

namespace {

// Silent until the battle has begun; then he speaks his first line wherever the hero is.
void watchFinalBattle(CharacterSetup& charlie) {
    // A radius of 1000 and a half angle of 180 make facesHero accept practically any position of
    // the hero.
    charlie.talker.talkRadius = 1000.0f;
    charlie.talker.talkHalfAngle = 180.0f;
    charlie.talker.lineIndex = -1;
    charlie.exhaust();
    charlie.waitFor(dorrelPuzzles.finalBattlePhase, 1);
    charlie.self->tint = kPlainTint;
}

void waitForRobotKeys(CharacterSetup& charlie) {
    charlie.handOut("card2", 7, 8);
    // With the keys delivered on an earlier visit he stays, but without a counter to watch, so the
    // thanks are not given twice.
    if (isQuestDone(kQuestRobotKeys)) {
        charlie.exhaust();
        return;
    }
    charlie.waitFor(dorrelPuzzles.robotKeysDelivered, kRobotKeysGoal);
    // Lets the hero address him from an arc of 160 degrees in front.
    charlie.talker.talkHalfAngle = 80.0f;
    skipIfGiven(kQuestRobotKeys);
}

}  // namespace

bool scriptExe_setupAs_scientist(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kScientistClipSet, index, "card1");
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup scientist(index);
    scientist.handOut("card1", 26, 17);
    // The scientist is removed before any counter is attached, since the power is already on for
    // good.
    if (isQuestDone(kQuestFactoryPower)) {
        scientist.remove();
        return true;
    }
    scientist.waitFor(dorrelPuzzles.factoryPowerOn, 1);
    scientist.leaveWhenDone();
    skipIfGiven(kQuestFactoryPower);
    return true;
}

// The scientist again, at the door to the robot boss.
bool scriptExe_setupAs_bdoorQScientist(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kScientistClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup scientist(index);
    // The beaten robot is tested first, as the door quests are still done by then. If the keys are
    // delivered but the power quest is open, no branch applies: the scientist stays and no scene
    // starts.
    if (isQuestDone(kQuestRobot)) {
        scientist.exhaust();
        playStartScene();
    } else if (!isQuestDone(kQuestRobotKeys)) {
        scientist.remove();
    } else if (areAllQuestsDone(kRobotDoorQuests)) {
        playStartScene();
    }
    return true;
}

// One character with two parts: the level decides whether he comments on the final battle or
// collects the robot keys. The card is loaded in both cases, though only the second part hands it
// out.
bool scriptExe_setupAs_charlie(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kCharlieClipSet, index, "card2");
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup charlie(index);
    (level == kFinalBattleLevel ? watchFinalBattle : waitForRobotKeys)(charlie);
    return true;
}

// The robot has its own loading and setup in place of CharacterSetup; just the set of sound cues
// is chosen here.
bool scriptExe_setupAs_gbot(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_gbot(index);
    if (phase != SetupPhase::Setup) return true;

    instSetup_gBot(index);
    inst[index].soundSet = kCuesFactoryRobot;
    return true;
}

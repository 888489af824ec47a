// The people of the medieval world.
#include "hero/companions/character_clips.h"
#include "hero/companions/character_setup.h"
#include "hero/companions/character_types.h"
#include "hero/companions/play_label.h"
#include "hero/companions/quest_engine.h"
#include "hero/props.h"
#include "script/object_catalogue.h"
#include "world/animation.h"

namespace {

void dffSetup_jester(int index) { loadCharacter(kJesterClipSet, index); }
void dffSetup_princess(int index) { loadCharacter(kPrincessClipSet, index, "key3"); }

// One who asks for help, and has gone once it has been given.
void askForHelp(CharacterSetup& character, Quest quest, int& counter) {
    // The quest bit outlives the visit, the counter does not: an unfinished quest starts again
    // from 0, however much had been collected before.
    if (isQuestDone(quest)) {
        character.remove();
    } else {
        counter = 0;
        skipIfGiven(quest);
    }
}

// One who has said thank you on an earlier visit.
void rememberRescue(CharacterSetup& character, Quest quest) {
    // An open quest changes nothing, which leaves the character ready to give its thanks on
    // approach.
    if (!isQuestDone(quest)) return;
    character.exhaust();
    playStartScene();
}

}  // namespace

bool scriptExe_setupAs_gKnight1(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kGoodKnightClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup knight(index);
    askForHelp(knight, kQuestArmour, dorrelPuzzles.armourPieces);
    return true;
}

bool scriptExe_setupAs_gKnight2(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kArmourKnightClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup knight(index);
    // Keeping the frame in boneA lets del_NPC detach it again. boneB stays unset, so
    // conjureHandOut does nothing for this knight.
    knight.talker.boneA = attachFrameToBone(knight.self, 7);
    // The hat's model has to be loaded before it can be put on the frame.
    g_objTOC_loadDffByName("piratehat");
    putPirateHatOn(knight.self, knight.talker.boneA);
    return true;
}

bool scriptExe_setupAs_armQFinKnight(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kArmourKnightClipSet, index, "key1");
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup knight(index);
    knight.handOut("key1", 33, 19);
    knight.leaveWhenDone();
    // The counterpart of the first knight, who asks for the armour: both are gone once that quest
    // is done, as the key has been handed over.
    if (isQuestDone(kQuestArmour)) knight.remove();
    return true;
}

bool scriptExe_setupAs_archQKnight(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kArmourKnightClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup knight(index);
    knight.waitFor(dorrelPuzzles.archersDefeated, kArchersGoal);
    // He has two conditions: the armour count lets him appear, and the count of beaten archers
    // brings on his thanks.
    knight.sleepUntil(dorrelPuzzles.armourPieces, kArmourPiecesGoal);
    knight.leaveWhenDone();
    // Zeroes the very counter that was given to waitFor. The talker watches a counter through a
    // pointer, so it sees the new value.
    askForHelp(knight, kQuestArchers, dorrelPuzzles.archersDefeated);
    return true;
}

// He comes to the dragons' door once the armour is the only quest that may still be open.
bool scriptExe_setupAs_ddoorQKnight(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kArmourKnightClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup knight(index);
    if (dorrelPuzzles.dragonsDefeated >= kDragonsGoal) knight.exhaust();
    if (areAllQuestsDone(kDragonDoorQuests)) playStartScene(10);
    // Masks the armour out of the four door quests. With gold, tower and king's keys done he
    // stays, whether or not the armour is; the scene above needs all four. One of those three
    // missing removes him, and then the scene has not started either.
    if (!areAllQuestsDone(kDragonDoorQuests & ~kQuestArmour)) knight.remove();
    return true;
}

bool scriptExe_setupAs_jester(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) {
        dffSetup_jester(index);
        // Loaded here and not in dffSetup_jester, because the jester of the sword quest shares
        // that function and has no key to give.
        g_objTOC_loadDffByName("key2");
    }
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup jester(index);
    jester.handOut("key2", 42, 43);
    jester.useSoundCues(kCuesJester);
    // Goes by the coin count itself and not by the quest bit, so this test must come before the
    // count is zeroed below.
    if (dorrelPuzzles.goldCoins >= kGoldCoinsGoal) {
        jester.remove();
        return true;
    }
    // Fewer coins than the goal are forgotten, and collecting starts over.
    dorrelPuzzles.goldCoins = 0;
    jester.leaveWhenDone();
    jester.waitFor(dorrelPuzzles.goldCoins, kGoldCoinsGoal);
    skipIfGiven(kQuestGold);
    return true;
}

bool scriptExe_setupAs_swordQJester(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_jester(index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup jester(index);
    // With boneB alone the jester can carry a prop, but conjureHandOut needs both bones and makes
    // nothing.
    jester.talker.boneB = attachFrameToBone(jester.self, 32);
    jester.useSoundCues(kCuesJester);
    if (isQuestDone(kQuestSword)) {
        jester.exhaust();
        return true;
    }
    // Reset before the wait begins, so pieces from an earlier visit cannot bring on the thanks.
    dorrelPuzzles.swordRockPieces = 0;
    jester.waitFor(dorrelPuzzles.swordRockPieces, kSwordRockPiecesGoal);
    // The gold coins come first: this jester sleeps until the other one's goal is reached.
    jester.sleepUntil(dorrelPuzzles.goldCoins, kGoldCoinsGoal);
    skipIfGiven(kQuestSword);
    return true;
}

bool scriptExe_setupAs_frog(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kFrogClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup frog(index, Idling::WithFidget);
    // At 1 the timer is already due, so the first sound comes as soon as the camera is within
    // range. The default of 0 would keep the frog silent.
    frog.talker.idleSoundTimer = 1;
    askForHelp(frog, kQuestTower, dorrelPuzzles.orbGemsDestroyed);
    return true;
}

// Shares the tower quest with the frog, with the opposite result: once it is done the frog is
// removed, while the princess stays with nothing more to say.
bool scriptExe_setupAs_princess(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_princess(index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup princess(index);
    princess.handOut("key3", 18, 14);
    rememberRescue(princess, kQuestTower);
    return true;
}

// The king as a captive. The quest bit that removes him here is the one that keeps the freed king
// in place below.
bool scriptExe_setupAs_kstocks(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kStocksClipSet, index);
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup king(index);
    askForHelp(king, kQuestKingKeys, dorrelPuzzles.kingKeys);
    return true;
}

bool scriptExe_setupAs_king(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadCharacter(kKingClipSet, index, "key4");
    if (phase != SetupPhase::Setup) return true;

    CharacterSetup king(index);
    // Set up before the quest is checked, so the key is arranged even on a later visit, when he no
    // longer speaks.
    king.handOut("key4", 41, 27);
    rememberRescue(king, kQuestKingKeys);
    return true;
}

/*
 * Plays conversations between the hero and the characters he meets, then the quest steps, scenes
 * and character setups that hang on them. Dialogue tests write lines into the shared dialogue
 * table, run frames until a line is up, and close its box to move on; the hero is parked in
 * playerWaitCode during a talk and must be back in playerCode afterwards. Quest tests skip the
 * talking: they set level, questNum and the quest progress by hand and call getQuestNum directly.
 * All of these are globals, and what one step leaves in them is there for the next, so table loops
 * set them afresh for each row.
 */
#include "enemies/vorlak/vorlak.h"
#include "frontend/dialogue.h"
#include "hero/aura.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/character_types.h"
#include "hero/companions/cues.h"
#include "hero/companions/factory_robot.h"
#include "hero/companions/play_label.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/companions/wand_glow.h"
#include "hero/companions/witch.h"
#include "hero/flight.h"
#include "hero/parking.h"
#include "hero/upgrade_screen.h"
#include "platform/engine/atomic.h"
#include "script/generic/wait_for_trigger.h"
#include "support/test_hero.h"
#include "world/cutscene/timeline.h"
#include "world/waypoints.h"

namespace {

class Companions : public TestHero {
protected:
    // The character stands 0.3 ahead of the hero, facing him.
    Companions() {
        // The members below are initialised before this body runs, so the character and his record
        // already exist. The hero's lines go to entry 1 of the table, which is why it needs two
        // entries before addLine can index it.
        setup_npc(npc->index, 1);
        npc->angY = 180.0f;
        hero->dialogueEntry = 1;
        g_charDialogs.entries.resize(2);
    }

    // Lines are numbered in the order in which they are added for a speaker. Fill in the returned
    // line before adding another for the same speaker, since that may move the earlier ones in
    // memory. A null next speaker is stored as kNoSlot.
    static charDialogLine& addLine(const Instance* speaker, const Instance* next, int nextLine) {
        charDialogLine& line = g_charDialogs.entries[speaker->dialogueEntry].lines.emplace_back();
        line.nextSpeaker = static_cast<std::int16_t>(next ? next->index : kNoSlot);
        line.nextLine = static_cast<std::int8_t>(nextLine);
        return line;
    }

    // The box closes at once, but the talk notices it only when it next runs, hence the one frame.
    static void closeBox() {
        destroy_Font();
        play(1);
    }

    static void addWaypoint(std::string name, const RwV3d& position, float yaw = 0.0f) {
        // Nodes are pushed straight into the path, so its count and each node's index have to be
        // kept in step by hand.
        g_AIPath.nodes.push_back({.name = std::move(name), .position = position, .rotation = kAxisY * yaw});
        g_AIPath.nodes.back().index = g_AIPath.count++;
    }

    // Three units to the side, the character is too far off to start a talk by himself. Just the
    // setup phase is called and no frame is run, so callers see exactly what the setup decided.
    static Instance* place(bool (*setup)(SetupPhase, int), const CharacterClipSet& clips) {
        Instance* character = makeAnimated(kAxisX * 3.0f, clips);
        setup(SetupPhase::Setup, character->index);
        return character;
    }

    Instance* npc = makeAnimated(kAxisZ * 0.3f, kKingClipSet);
    Talker& talker = record<Talker>(npc);
    QuestProgress& quests = dorrelPuzzles;
};

}  // namespace

TEST_F(Companions, ACharacterNoticesTheHeroOnlyNearAndInFront) {
    addLine(npc, npc, 0);
    // The character stands at z 0.3 and looks towards -z. The first hero is behind him and the
    // second 0.41 away; the third is close, but 0.21 aside at 0.2 ahead is just over 45 degrees,
    // where 0.19 is just under. The fourth stands well but the cue holds the talk back. The case
    // that speaks has to be last, because its talk goes on.
    const struct {
        RwV3d heroPos;
        int cue;
        bool speaks;
    } cases[] = {
        {{0.0f, 0.0f, 0.5f}, 0, false}, {{0.0f, 0.0f, -0.11f}, 0, false}, {{0.21f, 0.0f, 0.1f}, 0, false},
        {{}, kCueHoldTalkers, false},   {{0.19f, 0.0f, 0.1f}, 0, true},
    };
    for (const auto& [heroPos, cue, speaks] : cases) {
        hero->pos = heroPos;
        g_setMe = cue;
        play(1);
        EXPECT_EQ(CHAR_FLAG, speaks) << heroPos.x << " " << heroPos.z;
    }
}

TEST_F(Companions, AnExchangePassesThroughTheHeroAndBack) {
    charDialogLine& greeting = addLine(npc, hero, 1);
    greeting.animScript = {1, 0, 2, -1};
    greeting.speechLength = 30;
    addLine(npc, nullptr, 0);
    addLine(npc, npc, 3);
    addLine(npc, nullptr, -2);
    addLine(hero, nullptr, 0);
    addLine(hero, npc, 2).animScript = {kHeroClipTalk1, kHeroClipOh, -1};

    play(1);
    EXPECT_EQ(hero->code, playerWaitCode);
    EXPECT_EQ(npc->clip, 1);
    EXPECT_FLOAT_EQ(npc->animSpeed, 2.0f) << "two one-shots of a second each, fitted into 60 frames";

    // A closed box is not enough while a cutscene locks the input: the line moves on in the first
    // frame after the lock is lifted.
    g_tomAnim.inputUnlocked = false;
    closeBox();
    play(5);
    EXPECT_EQ(hero->code, playerWaitCode) << "the cutscene still holds the line";
    g_tomAnim.inputUnlocked = true;
    play(1);
    EXPECT_EQ(talker.talkState, TalkState::Listening);
    EXPECT_EQ(hero->clip, kHeroClipTalk1);
    play(100);
    EXPECT_EQ(hero->clip, kHeroClipOh);
    play(60);
    EXPECT_EQ(hero->clip, kHeroClipIdle3);

    closeBox();
    EXPECT_EQ(talker.talkState, TalkState::Speaking);
    EXPECT_EQ(npc->clip, kTalkerClipIdle) << "this line lists no clips";
    // The quest moves when the whole talk is over, not at the end of a single line, so it is still
    // unchanged while the last box is open.
    EXPECT_EQ(questNum, kPhaseNoQuest);
    closeBox();
    EXPECT_EQ(hero->code, playerCode);
    EXPECT_EQ(questNum, kPhaseFirstQuest);

    play(10);
    EXPECT_FALSE(CHAR_FLAG);
    tap(kPadZ);
    EXPECT_EQ(g_charDialogs.currentLine, 3);
    closeBox();
    EXPECT_EQ(talker.talkState, TalkState::Exhausted);
}

TEST_F(Companions, ABrokenScriptNeverLeavesTheHeroParked) {
    charDialogLine& line = addLine(npc, nullptr, 0);
    // All places hold a clip and none the -1 that ends a list, so playback has to stop at the end
    // of the array. With 20 clips of a second each that takes 1200 frames, within the 1400 played
    // below.
    line.animScript.fill(1);
    const std::pair<int, int> answers[] = {{hero->index, 0}, {hero->index, -1}, {400, 0}, {9999, 0}};
    for (const auto& [speaker, answer] : answers) {
        line.nextSpeaker = static_cast<std::int16_t>(speaker);
        line.nextLine = static_cast<std::int8_t>(answer);
        talker.talkState = TalkState::Approach;
        play(1400);
        ASSERT_EQ(hero->code, playerWaitCode);
        EXPECT_EQ(npc->clip, kTalkerClipIdle) << "the list of clips ends after its 20 places";
        closeBox();
        EXPECT_EQ(hero->code, playerCode);
    }

    talker.talkState = TalkState::Approach;
    // A line index below the table is caught before the hero is parked, so the character falls
    // silent within a single frame.
    talker.lineIndex = -1;
    play(1);
    EXPECT_EQ(talker.talkState, TalkState::Exhausted);
    EXPECT_EQ(hero->code, playerCode);
}

TEST_F(Companions, ALineWaitsForTheUpgradeToBeChosen) {
    addLine(npc, npc, 0);
    // Power starts below its limit so that the gain can be told from a refill: it ends at 3 of 4,
    // whereas health and comet end full.
    stats.power = 2;
    for (const int steps : {0, 1, 2}) {
        talker.talkState = TalkState::Approach;
        play(1);
        // The cue is set while the box is still open, so closing it leads to the upgrade screen
        // and not back to play. The hero stays parked until a choice has been made.
        g_setMe = kCueOfferUpgrade;
        closeBox();
        for (int i = 0; i < steps; ++i) tap(kPadRight);
        play(200);
        ASSERT_EQ(hero->code, playerWaitCode);
        // Left pressed in the same frame as A must not shift the choice, and the second A must not
        // buy anything more. The three passes take 0, 1 and 2 steps to the right, and the sums
        // after the loop hold one upgrade of each kind.
        play(1, kPadA | kPadLeft);
        tap(kPadA);
        play(140);
        EXPECT_EQ(hero->code, playerCode);
        EXPECT_FALSE(dorrelUpgradeSelect);
    }
    EXPECT_EQ(std::tuple(stats.health, stats.maxHealth, MAX_HEALTH), std::tuple(110, 110, 110));
    EXPECT_EQ(std::tuple(stats.power, stats.maxPower, MAX_POWER), std::tuple(3, 4, 4));
    EXPECT_EQ(std::tuple(stats.comet, stats.maxComet, MAX_COMET), std::tuple(380, 380, 380));
}

TEST_F(Companions, WithoutRoomForTheUpgradeScreenTheLineGoesOn) {
    addLine(npc, npc, 0);
    // The talk has to be under way before the slots are filled, so that it is only the upgrade
    // screen that finds no room. The hero must then be freed as after an ordinary line.
    play(1);
    while (init_inst({}, kUntyped, InstanceKind::Code, nullptr) != kNoSlot) continue;
    g_setMe = kCueOfferUpgrade;
    closeBox();
    EXPECT_EQ(hero->code, playerCode);
}

TEST_F(Companions, TheEndOfATalkMovesEachLevelsQuestOn) {
    // Rows in pairs differ in one thing. With 9 coins level 2 gives the gold quest, with 10 it
    // goes straight to phase 2 and the sword. Level 6 opens its door from phase 1 but not from
    // phase 0, with the same quests done.
    const struct {
        int level;
        QuestProgress before;
        int phase;
        int newPhase;
        int given;
        bool opensDoor = false;
    } cases[] = {
        {1, {.done = kDragonDoorQuests, .armourPieces = 5}, 1, 0, 0, true},
        {1, {.done = kQuestArmour, .armourPieces = 5}, 1, 0, 0},
        {1, {.armourPieces = 5}, 0, 0, 0},
        {2, {.goldCoins = 9}, 0, 1, kQuestGold},
        {2, {.goldCoins = 10}, 1, 0, 0},
        {2, {.goldCoins = 10}, 0, 2, kQuestSword},
        {2, {.goldCoins = 10, .swordRockPieces = 12}, 2, 0, 0},
        {3, {}, 1, 1, kQuestTower},
        {4, {.kingKeys = 4}, 1, 0, kQuestKingKeys},
        {5, {}, 2, 2, 0},
        {6, {.done = kJackDoorQuests}, 1, 2, kQuestCannon, true},
        {6, {.done = kJackDoorQuests}, 0, 0, kQuestCannon},
        {9, {}, 0, 1, kQuestSpiritTests},
        {10, {}, 0, 1, kQuestSeals},
        {12, {.done = kRobotDoorQuests}, 1, 1, kQuestFactoryPower, true},
        {13, {.done = kQuestRobotKeys}, 1, 0, kQuestRobotKeys},
        {14, {}, 0, 1, kQuestRobot},
        {15, {}, 1, 2, kQuestVorlak},
        {15, {}, 0, 1, kQuestVorlak},
    };
    for (const auto& expected : cases) {
        // The row is a reference into the array, so this difference is its index, which a failure
        // then prints.
        SCOPED_TRACE(&expected - cases);
        level = expected.level;
        quests = expected.before;
        questNum = expected.phase;
        getQuestNum(npc);
        EXPECT_EQ(questNum, expected.newPhase);
        EXPECT_EQ(quests.given, expected.given);
        EXPECT_EQ(findByCode(playLabelCode) != nullptr, expected.opensDoor);
        // The label has to go before the next row, which would otherwise find it and seem to have
        // opened a door.
        del_inst(findByCode(playLabelCode));
    }
    // All rows share one character, so the change into the boss is looked for once, after the rows
    // of level 15 at the end.
    EXPECT_EQ(npc->code, setupVorlak);
}

TEST_F(Companions, ASecondTalkEndsTheBossLevels) {
    level = kJackLevel;
    // The first talk only moves the phase on. The second one requests the next level, and the
    // phase left behind by the first is what tells them apart.
    getQuestNum(npc);
    EXPECT_EQ(g_levelChanged, 0);
    getQuestNum(npc);
    EXPECT_EQ(std::pair(newlevel, g_levelChanged), std::pair(kHouseLevel, 35));

    level = kShipLevel;
    // Setting the phase by hand stands for the first talk on this level, and also clears what the
    // level before has left in it.
    questNum = kPhaseFirstQuest;
    getQuestNum(npc);
    EXPECT_EQ(std::pair(newlevel, g_levelChanged), std::pair(kCastleLevel, 240));
    EXPECT_EQ(quests.done, kQuestJack | kQuestShip);
}

TEST_F(Companions, TheRingMasterStartsAndSettlesThreeRaces) {
    level = kBigTopLevel;
    addWaypoint("dorstart", kAxisX, -90.0f);
    addWaypoint("dorback", kAxisY);
    // The time allowed shrinks from race to race: at 60 frames a second it is 122, 112 and 107
    // seconds.
    for (const int frames : {7320, 6720, 6420}) {
        getQuestNum(npc);
        EXPECT_EQ(questNum, quests.ringContestState + 1);
        EXPECT_EQ(gtimer, frames);
        EXPECT_EQ(hero->pos, kAxisX);
        EXPECT_TRUE(isNear(cameraMatrix().at, kAxisX));

        // The race ends with the contest state unchanged, which counts as lost. Below, the state
        // is raised first, which counts as won: the quest is then done, and the new offer cannot
        // be skipped because it has not been heard.
        questNum = kPhaseRaceEnded;
        getQuestNum(npc);
        EXPECT_TRUE(skippable) << "the offer of a lost race has been heard before";
        EXPECT_EQ(hero->pos, kAxisY);

        ++quests.ringContestState;
        questNum = kPhaseRaceEnded;
        getQuestNum(npc);
        EXPECT_FALSE(skippable);
        EXPECT_EQ(quests.done, quests.given);
    }
    EXPECT_EQ(quests.done, kQuestRingRace1 | kQuestRingRace2 | kQuestRingRace3);
}

TEST_F(Companions, CharactersArePlacedAccordingToTheQuestsDone) {
    // What a character can be right after his setup: ready to talk, waiting for a trigger, present
    // without anything to say, or marked to be deleted.
    enum Fate { Talks, Sleeps, Silent, Gone };
    const struct {
        bool (*setup)(SetupPhase, int);
        int done;
        Fate fate;
        bool startsScene = false;
    } cases[] = {
        {scriptExe_setupAs_gKnight1, 0, Talks},
        {scriptExe_setupAs_gKnight1, kQuestArmour, Gone},
        {scriptExe_setupAs_archQKnight, kQuestArmour, Sleeps},
        {scriptExe_setupAs_archQKnight, kQuestArchers, Gone},
        {scriptExe_setupAs_ddoorQKnight, kQuestGold | kQuestTower, Gone},
        {scriptExe_setupAs_ddoorQKnight, kDragonDoorQuests & ~kQuestArmour, Talks},
        {scriptExe_setupAs_ddoorQKnight, kDragonDoorQuests, Talks, true},
        {scriptExe_setupAs_swordQJester, kQuestSword, Silent},
        {scriptExe_setupAs_princess, kQuestTower, Silent, true},
        {scriptExe_setupAs_bdoorQMascot, kQuestCannon, Gone},
        {scriptExe_setupAs_bdoorQMascot, kJackDoorQuests | kQuestJack, Silent, true},
        {scriptExe_setupAs_bdoorQScientist, kQuestFactoryPower, Gone},
        {scriptExe_setupAs_bdoorQScientist, kQuestRobotKeys, Talks},
        {scriptExe_setupAs_bdoorQScientist, kRobotDoorQuests, Talks, true},
        {scriptExe_setupAs_guardian, kQuestSpiritTests, Silent},
        {scriptExe_setupAs_briskPelican, 0, Sleeps},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        quests = {.done = expected.done};
        Instance* character = place(expected.setup, kKingClipSet);
        const bool silent = record<Talker>(character).talkState == TalkState::Exhausted;
        const InstanceCode code = character->code;
        // The code is looked at before the talk state, since a character who is leaving or asleep
        // is classed by that alone, whatever his record says. A code of del_inst makes him delete
        // himself when he is next run.
        EXPECT_EQ(code == del_inst             ? Gone
                  : code == waitForTriggerCode ? Sleeps
                  : silent                     ? Silent
                                               : Talks,
                  expected.fate);
        EXPECT_EQ(findByCode(playLabelCode) != nullptr, expected.startsScene);
        del_inst(findByCode(playLabelCode));
    }
}

TEST_F(Companions, CharlieSpeaksFromAfarOnceTheFinalBattleBegins) {
    // The line stays in the table after this character is deleted, and Charlie then speaks it. He
    // stands 3 away, much farther than the reach of an ordinary talk, so it is the battle phase
    // that lets him speak.
    addLine(npc, nullptr, -2);
    del_inst(npc);
    level = kFinalBattleLevel;
    place(scriptExe_setupAs_charlie, kCharlieClipSet);
    play(10);
    EXPECT_FALSE(CHAR_FLAG);
    quests.finalBattlePhase = 1;
    play(1);
    EXPECT_TRUE(CHAR_FLAG);
}

TEST_F(Companions, ADelayedLabelParksTheHeroOnItsLastUpdate) {
    setup_playLabel("start", 10, true);
    // Ten updates count the delay down with the hero still free. The eleventh parks him and
    // removes the label in the same frame.
    play(10);
    EXPECT_EQ(hero->code, playerCode);
    play(1);
    EXPECT_EQ(hero->code, playerWaitCode);
    EXPECT_EQ(findByCode(playLabelCode), nullptr);
}

TEST_F(Companions, NimsyWalksToHerPlaceAndTurnsRound) {
    level = kHouseLevel;
    Instance* nimsy = makeAnimated(kAxisX * 3.0f, kNimsyClipSet);
    setup_npc(nimsy->index, 2);
    nimsy->uniqueName = "nimsy";
    // Without a waypoint on the path she must keep her ordinary code and not set off towards
    // nothing.
    getQuestNum(nimsy);
    play(1);
    EXPECT_EQ(nimsy->code, npcCode) << "there is nowhere to go";

    // The node is 0.301 along +x, hence the heading of 90 degrees, and 7 up. The height is
    // ignored: she arrives at exactly its x and keeps her own y.
    addWaypoint("ai node01", {3.301f, 7.0f, 0.0f});
    getQuestNum(nimsy);
    play(100);
    EXPECT_EQ(nimsy->clip, kNimsyClipWalk);
    EXPECT_NEAR(nimsy->angY, 90.0f, 0.01f);
    play(120);
    EXPECT_EQ(nimsy->code, npcCode);
    EXPECT_EQ(nimsy->pos, (RwV3d{3.301f, 0.0f, 0.0f}));
    EXPECT_NEAR(nimsy->angY, 223.0f, 2.0f);
}

TEST_F(Companions, NimsyBlinksWithHerFirstEyeMaterialOrElseHerLast) {
    RwTexture* eyes = RwTextureCreate(kNimsyEyesOpenTexture, {});
    // Both textures have to be in the current dictionary before the setup runs. The open one also
    // marks which materials are eyes.
    RwTexDictionaryAddTexture(RwTexDictionaryGetCurrent(), eyes);
    RwTexDictionaryAddTexture(RwTexDictionaryGetCurrent(), RwTextureCreate(kNimsyEyesShutTexture, {}));
    const struct {
        std::vector<int> eyeMaterials;
        std::size_t slot;
    } cases[] = {
        {{1, 2}, 1},
        {{}, 2},
    };
    // With eyes on materials 1 and 2 the first of them is taken; with none marked it is the last
    // of the three. The padding to three keeps those indices valid whatever the model brings
    // along.
    for (const auto& [eyeMaterials, slot] : cases) {
        SCOPED_TRACE(slot);
        Instance* nimsy = makeAnimated(kAxisX * 3.0f, kNimsyClipSet);
        auto& materials = nimsy->atomic->geometry->materials;
        while (materials.size() < 3) materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
        for (const int index : eyeMaterials) materials[index]->texture = eyes;
        scriptExe_setupAs_nimsy(SetupPhase::Setup, nimsy->index);
        EXPECT_EQ(record<Talker>(nimsy).eyeSlot, materials[slot].get());
    }
}

TEST_F(Companions, NimsysSpellFadesThemBothAndCleansUp) {
    // The hero is already see-through, at an even alpha.
    hero->atomic->flags &= ~kAtomicRender;
    hero->renderMode = RenderMode::Blended;
    hero->alpha = dorrel_alpha = 180;
    // Counted before the spell starts, so the wand control and its glow must both be gone by the
    // end.
    const int before = numinst;
    createNimsyWandControl(npc);
    // After 139 frames the wand still glows and nobody has begun to fade. The fade falls into the
    // next 140 and ends at alpha 1, not 0, for both, with dorrel_alpha kept equal to the hero's
    // own.
    play(139);
    EXPECT_NE(findByCode(wandGlowCode), nullptr);
    EXPECT_EQ(npc->renderMode, RenderMode::World);
    play(140);
    EXPECT_EQ(npc->renderMode, RenderMode::Blended);
    EXPECT_EQ(std::tuple(npc->alpha, hero->alpha, dorrel_alpha), std::tuple(1, 1, 1));
    EXPECT_EQ(aura_bri, 0.0f) << "the aura follows his fade to 0, before the last trace is kept";
    EXPECT_EQ(numinst, before);
}

TEST_F(Companions, FiveKeysWakeTheRobot) {
    level = kRobotKeysLevel;
    const Instance* robot = place(scriptExe_setupAs_gbot, kGbotClipSet);
    // He holds a key from the start, so it is only the quest's phase that keeps the robot from
    // taking it.
    hero->flags |= kHeroFlagHolding;
    play(5);
    EXPECT_EQ(quests.robotKeysDelivered, 0) << "nobody has asked for them yet";

    questNum = kPhaseFirstQuest;
    for (int key = 1; key <= kRobotKeysGoal; ++key) {
        ASSERT_EQ(hero->code, playerCode);
        // The flag is raised again for each key, as one delivery uses up what he holds. The
        // robot's clips go 1, 3, 5, 7 and 9, and a key counts only later, between frames 100 and
        // 230 of its scene, while the hero is parked.
        hero->flags |= kHeroFlagHolding;
        play(100);
        EXPECT_EQ(hero->code, playerWaitCode);
        EXPECT_EQ(robot->clip, 2 * key - 1);
        play(130);
        EXPECT_EQ(quests.robotKeysDelivered, key);
    }
    EXPECT_EQ(robot->clip, kGbotClipFinished);
    EXPECT_EQ(quests.done, kQuestRobotKeys);
    play(200);
    EXPECT_EQ(quests.factoryQuestsDone, 1);
}

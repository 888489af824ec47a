/*
 * Runs a conversation line by line on behalf of the character who started it. startExchange stages
 * the first line; after that one of the two update functions runs per frame, until the text box
 * has closed and the cutscene has unlocked the input. finishLine then hands over to the next
 * speaker or ends the exchange, which lets the quest engine move on. The state stays in the
 * starter's Talker record, even while somebody else speaks. ENABLE_CONTROL doubles as the sign
 * that the box has closed, so it is taken back whenever a line has to be held.
 */
#include "hero/companions/exchange.h"

#include "frame/level_request.h"
#include "frontend/dialogue.h"
#include "fx/objects/villain_door.h"
#include "fx/shots/plasma_pulse.h"
#include "hero/aura.h"
#include "hero/companions/character_clips.h"
#include "hero/companions/cues.h"
#include "hero/companions/quest_engine.h"
#include "hero/companions/talker.h"
#include "hero/companions/witch.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/upgrade_screen.h"
#include "script/generic/appearance.h"
#include "script/generic/queries.h"
#include "world/cutscene/timeline.h"
#include "worlds/medieval/jester_blast.h"

namespace {

// Frames from the start of a line to the moment in its clip when the spell goes off.
constexpr int kRockBlastDelay = 70;
constexpr int kDoorBlastDelay = 100;
constexpr int kHomecomingDelay = 420;

void speak(Instance* speaker, int index, const charDialogLine& line) {
    speaker->flags |= kFlagSpeaking;
    init_Speech(speaker, index);
    g_charDialogs.currentLine = static_cast<std::int8_t>(index);

    // Without a cutscene, nothing would ever unlock the input.
    const bool staged = !line.labelName.empty();
    if (staged) globalTomAnim_playLabel(line.labelName);
    g_tomAnim.inputUnlocked = !staged;
    playFirstLineClip(speaker, line);
}

// However near the lens he was, he is seen in the scene.
void showHero() {
    dorrelInst->alpha = dorrel_alpha = kHeroRestingAlpha;
    aura_bri = 1.0f;
    alpha_object(dorrelInst, kHeroRestingAlpha);
    Dorrelfade = true;
}

// The order matters, because getQuestNum may overrule what is set before it: returnFromRace
// replaces the talk state, leaveLevel takes control away again, and afterShipTalk starts a new
// label that a later stop would cut off. The view is aligned last, since a race may have moved the
// hero.
void endExchange(Instance* starter, Talker& talker, TalkState next) {
    talker.talkState = next;
    globalTomAnim_stop();
    ENABLE_CONTROL = true;
    dorrelInst->savedCode = playerCode;
    getQuestNum(starter);
    alignViewWithHero();
    restartFidgetTimer(talker);
}

// Ends the line that `speaker` has said. A line that names its own speaker as the next one ends the exchange, and says
// where the next is to start. True when the exchange goes on.
bool finishLine(Instance* starter, Talker& talker, Instance* speaker) {
    const charDialogLine* line = nullptr;
    if (speaker) {
        speaker->flags &= ~kFlagSpeaking;
        line = findDialogLine(speaker->dialogueEntry, talker.lineIndex);
    }
    // The starting line is kept for the next exchange, so the character asks to be spoken to again
    // instead of being exhausted.
    if (line && line->nextSpeaker == speaker->index) {
        talker.lineIndex = line->nextLine;
        endExchange(starter, talker, TalkState::Ask);
        return false;
    }

    // A missing line, a next speaker who is not alive and an answer that cannot be found all end
    // the exchange for good.
    Instance* next = line ? instanceAt(line->nextSpeaker) : nullptr;
    const charDialogLine* answer = isAlive(next) ? findDialogLine(next->dialogueEntry, line->nextLine) : nullptr;
    if (!answer) {
        endExchange(starter, talker, TalkState::Exhausted);
        return false;
    }
    talker.lineIndex = line->nextLine;
    talker.lineSpeaker = next;
    // The state is seen from the starter's side: it listens while anybody else speaks.
    talker.talkState = next == starter ? TalkState::Speaking : TalkState::Listening;
    speak(next, talker.lineIndex, *answer);
    // The closing box has just set this. Left on, it would make the new line count as closed on
    // the next frame.
    ENABLE_CONTROL = false;
    return true;
}

// Called after finishLine has begun the next line, so the clip tested belongs to the line with
// which the starter answers somebody else. The timer runs down only in updateOwnLine.
void armSetPiece(Instance* starter, Talker& talker) {
    if (level == kJesterLevel && starter->clip == kJesterClipKerblam) talker.specialTimer = kRockBlastDelay;
    if (level == kSpiritTestsLevel && starter->clip == kGuardianClipBlast) talker.specialTimer = kDoorBlastDelay;
    if (level == kFinalBattleLevel && starter->clip == kNimsyClipTeleport) {
        requestLevelIn(kHouseLevel, kHomecomingDelay);
        createNimsyWandControl(starter);
    }
}

void blastDoor(Instance* guardian, RwFrame* hand, std::string_view panelType, InstanceCode panelCode) {
    Instance* panel = instanceAt(getClosestInstanceByName(panelType, guardian->pos));
    if (panel) createPlasmaPulse(guardian, hand, panel, nullptr, {128, 255, 0, 255}, 30, panelCode, 1.0f, 0.05f, 0.05f);
}

// The timer does not say which set piece it was armed for, so the level decides.
void playSetPiece(Instance* starter, const Talker& talker) {
    if (level == kJesterLevel) initJesterBlastRock(starter, talker.boneB);
    if (level == kSpiritTestsLevel) {
        blastDoor(starter, talker.boneA, "vrdoor1", vDoorRight);
        blastDoor(starter, talker.boneB, "vrdoor2", vDoorLeft);
    }
}

// A box sets ENABLE_CONTROL as it closes.
bool boxHasClosed(const Talker& talker) { return ENABLE_CONTROL || talker.boxClosed; }

// Takes that back, so that the hero stays parked.
void holdLine(Talker& talker) {
    talker.boxClosed = true;
    ENABLE_CONTROL = false;
}

bool awaitsUpgrade() { return g_setMe == kCueUpgradeOpen && dorrelUpgradeSelect && !isDorrelUpgradeSelectionDone(); }

}  // namespace

bool startExchange(Instance* starter) {
    auto& talker = record<Talker>(starter);
    dorrelMatrix_anglesToVectors();
    talker.boxClosed = false;
    g_setMe = kCueNone;

    const charDialogLine* line = findDialogLine(starter->dialogueEntry, talker.lineIndex);
    talker.talkState = line ? TalkState::Speaking : TalkState::Exhausted;
    if (!line) return false;

    cometBri = 0;
    dorrelMatrix_vectorsToAngles();
    speak(starter, talker.lineIndex, *line);
    showHero();
    return true;
}

void updateOwnLine(Instance* starter) {
    auto& talker = record<Talker>(starter);
    talker.fidgetTimer = kFidgetHeldOff;
    // Fires once: a delay of 70 reaches zero on the 70th frame of the line, and the first test
    // then keeps it at rest.
    if (talker.specialTimer > 0 && --talker.specialTimer == 0) playSetPiece(starter, talker);
    if (!boxHasClosed(talker)) return;

    // Moving the cue on at once keeps the screen from being created again on the next frame, while
    // awaitsUpgrade holds the line until a choice is made.
    if (g_setMe == kCueOfferUpgrade) {
        g_setMe = kCueUpgradeOpen;
        dorrelUpgradeSelection_create();
    }
    if (!g_tomAnim.inputUnlocked || awaitsUpgrade()) {
        holdLine(talker);
        return;
    }
    finishLine(starter, talker, starter);
    dropInstance(talker.handOut);
    talker.boxClosed = false;
}

void updateOthersLine(Instance* starter) {
    auto& talker = record<Talker>(starter);
    talker.fidgetTimer = kFidgetHeldOff;
    if (!boxHasClosed(talker)) return;

    if (!g_tomAnim.inputUnlocked) {
        holdLine(talker);
        return;
    }
    if (finishLine(starter, talker, talker.lineSpeaker)) armSetPiece(starter, talker);
    talker.boxClosed = false;
}

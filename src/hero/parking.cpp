/*
 * Two codes that replace the hero's flying code while something else controls him. playerWaitCode
 * clears his motion and hits every frame and then animates him, and lvl06_dorrelCode only copies
 * dorMat and his position into his frame. Both watch for START themselves, and both store in
 * savedCode the code to resume after the pause.
 */
#include "hero/parking.h"

#include "frame/pad.h"
#include "frame/sound.h"
#include "frontend/screen_flags.h"
#include "hero/body.h"
#include "hero/companions/speaker.h"
#include "hero/damage.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "hero/weapons.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"

namespace {

// What the pause screen does not need, with three bits that no button sets.
constexpr std::uint32_t kMaskedOnCannon = kPadZ | kPadL | kPadR | kPadY | kPadX | 0x701;

// The clips that he may stay in while he is not speaking.
bool suitsWaiting(int clip) {
    switch (clip) {
    case kHeroClipHover:
    case kHeroClipIdle3:
    case kHeroClipIdle2:
    case kHeroClipScene1:
    case kHeroClipScene2:
    case kHeroClipFinger: return true;
    default: return false;
    }
}

void holdStill(Instance* hero) {
    Hero& state = record<Hero>(hero);
    // Repeated every frame, so pushes and hits that arrive while he is parked are thrown away and
    // do not build up until he flies again.
    state.impulse = state.localSpeed = {};
    hero->hitLink = nullptr;
    hero->hitTimer = 0;
    deleteChargeEffects(hero);
}

// An open box takes START for itself.
bool takePauseRequest() {
    if (isPauseScreenUp() || MENU_FLAG || CHAR_FLAG || PAUSE_FROM_DIALOG) return false;
    return padEventST() && !CREDIT_MENU && cinematic < 0.0f;
}

void act(Instance* hero) {
    updateBones(hero);
    const bool speaking = hero->flags & kFlagSpeaking;
    // While speaking, the next line's clip is tried only once the current one has finished, and he
    // idles when there is none. Otherwise any clip outside the waiting list is replaced.
    // kHeroClipIdle3 is on that list, so the blend starts once and not every frame.
    const bool idle = speaking ? animFinished(hero) && !playNextLineClip(hero) : !suitsWaiting(hero->clip);
    if (idle) blendHeroClip(hero, kHeroClipIdle3);
}

}  // namespace

void playerWaitCode(Instance* hero) {
    holdStill(hero);
    if (takePauseRequest()) {
        // Names this code itself, so leaving the pause returns him to waiting and not to flight.
        hero->savedCode = playerWaitCode;
        PAUSE_MENU_FLAG = true;
        return;
    }
    if (hero->flags & kHeroFlagScaring) wobbleCode(hero);
    if (!(hero->flags & kHeroFlagPoseFrozen)) act(hero);
    updateBlink(hero);
    updateDorrelStats();
}

void lvl06_dorrelCode(Instance* hero) {
    const bool screenUp =
        JOURNAL_MENU_FLAG || PAUSE_MENU_FLAG || MAIN_MENU_FLAG || OPTION_MENU_FLAG || CONTROLLER_MENU_FLAG;
    if (padEventST() && !screenUp && !CREDIT_MENU && cinematic < 0.0f) {
        PAUSE_MENU_FLAG = true;
        setMasterVolume(0);
        hero->savedCode = hero->code;
        padAnd &= ~kMaskedOnCannon;
        // Pausing skips the placement below for this frame.
        return;
    }
    vecPosRotDorrel(hero);
}

/*
 * Runs one frame of the hero's flight in a fixed order: pose, hits, controls, movement, weapons,
 * stats. The controls set the speed and facing that the movement then uses, so they come first.
 * While the pause screen is up the whole frame is skipped, timers included.
 */
#include "hero/flight.h"

#include "frame/pad.h"
#include "frontend/screen_flags.h"
#include "fx/shots/spirit_blast.h"
#include "hero/animation.h"
#include "hero/body.h"
#include "hero/damage.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "hero/tints.h"
#include "hero/weapons.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"

namespace {

// The button is asked last, so only when a pause is allowed.
bool takePauseRequest() { return !isPauseScreenUp() && !MENU_FLAG && !CREDIT_MENU && cinematic < 0.0f && padEventST(); }

void animate(Instance* hero) {
    Hero& state = record<Hero>(hero);
    if (state.animHold > 0) --state.animHold;
    // The wobble's last frame clears the frozen pose flag, so the bones are updated again in this
    // same call.
    if (hero->flags & kHeroFlagScaring) wobbleCode(hero);

    if (dorrelStats.heldTimer > 0) {
        tintHero(kFrozenTint);
    } else if (!(hero->flags & kHeroFlagPoseFrozen)) {
        updateBones(hero);
        runClipQueue(hero);
    }
    updateBlink(hero);
}

}  // namespace

void playerCode(Instance* hero) {
    // Cleared only here; a direct call of playerFlyCode leaves it as it is.
    gShotFired = false;
    playerFlyCode(hero);
}

void playerFlyCode(Instance* hero) {
    if (takePauseRequest()) {
        hero->savedCode = playerCode;
        PAUSE_MENU_FLAG = true;
    }
    if (isPauseScreenUp()) return;

    updateChargeSound(hero);
    animate(hero);
    dorrelCollide(hero);
    dorrelFlyControls(hero);
    ultraNewDorrelFlyMove(hero);
    if (dorrelStats.heldTimer < 1) dorrelWeapons(hero);
    updateDorrelStats();
    vecPosRotDorrel(hero);
}

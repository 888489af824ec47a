// The jack-in-the-box boss. He hides, showers pickups, launches planes and pops out to attack, until the hero has shot
// the eight small crank boxes and loaded the four cannons that they raise.
#pragma once

struct Instance;

// Values of dorrelPuzzles.jackStage.
enum JackStage : int {
    kJackStageWaiting = 0,
    kJackStageInvited = 1,  // the strongman has given the quest
    kJackStageFight = 2,    // the door has shut behind the hero
    kJackStageFinale = 3,
    kJackStageBeaten = 4,
};

// The clip is also his state.
enum JackClip : int {
    kJackIdle,
    kJackHammer,
    kJackGetHit,
    kJackLaser,
    kJackPopIn,
    kJackPopOut,
    kJackThrow,
    kJackSpin,
    kJackDie,
    kJackDazed,
};

// For the objectives HUD. It reads 0 until the first small box has been hit.
inline int g_smallJackBoxesLeft = 0;

void dffSetup_jack(int tocIndex);
void instSetup_jack(int slot);
void jackCode(Instance* self);
void jackDestroy(Instance* self);

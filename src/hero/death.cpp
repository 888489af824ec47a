/*
 * Plays the hero's death from the lost life to the restart. startHeroDeath takes his code away and
 * creates an object whose code, dorrelDeathVortexCode, moves and fades him in its place. When its
 * countdown ends, finish ends the game, reloads the level or revives him. runningDeath refers to
 * that object and keeps a second death from starting meanwhile. If the object cannot be created,
 * skipSequence goes straight to the outcome.
 */
#include "hero/death.h"

#include "frame/cheats.h"
#include "frame/level_request.h"
#include "frame/music.h"
#include "frame/pad.h"
#include "frame/sound.h"
#include "frontend/dialogue.h"
#include "fx/particle_motions.h"
#include "fx/shots/spirit_blast.h"
#include "hero/animation.h"
#include "hero/aura.h"
#include "hero/body.h"
#include "hero/flight.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "hero/tints.h"
#include "hero/weapons.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/cutscene/timeline.h"
#include "world/level.h"

namespace {

constexpr int kDeathFrames = 390;
constexpr int kBurstFrame = 60;  // until then he only drifts
constexpr int kFadeStep = 6;
constexpr float kDrag = 0.96f;
constexpr int kPlainRestartDelay = 62;

// From the middle of the world: what he faces after a respawn in the spirit tests.
constexpr RwV3d kRespawnLookAt{-7.1f, -1.1f, 17.5f};

struct DeathSequence {
    // The countdown decides when the sequence ends, and the count upwards tells fadeAway how far
    // it has come.
    int deathCountdown = kDeathFrames;
    int deathFrames = 0;
};

// A dying hero can be given a code again, by a speech box say, so it is this that tells whether he is dying.
InstanceRef runningDeath;

void setPlayActive(bool active) {
    if (gActivePads[0]) gActivePads[0]->playActive = active;
}

void refill() {
    dorrelStats.health = MAX_HEALTH;
    dorrelStats.comet = MAX_COMET;
    dorrelStats.power = MAX_POWER;
}

void stripPowerUps() {
    PlayerStats& stats = dorrelStats;
    tintHero(kPlainTint);
    stats.greenTimer = stats.heldTimer = stats.blueTimer = 0;
    stats.fireAmmo = stats.iceAmmo = stats.doubleAmmo = stats.homingAmmo = stats.bounceAmmo = 0;
    stats.selectedShot = kSelectNormal;
    dorrelInst->flags &= ~kHeroFlagComet;
}

// A blast bursts when it finds that it has hit something, and that may be itself.
void burstAllBlasts() {
    for (Instance* other : listedObjects()) {
        if (other->code == spiritBlastCode) other->hitLink = other;
    }
}

void endGame() {
    GAME_OVER_FLAG = true;
    closeBGM();
    StopAllSounds();
}

void skipSequence() {
    refill();
    // startHeroDeath has already taken the life, so 0 here means that the last one is gone.
    if (dorrelStats.lives < 1 && !CHEAT_ON) {
        endGame();
    } else {
        g_levelChanged = kPlainRestartDelay;
    }
}

bool takePauseRequest() {
    return padEventST() && !isPauseScreenUp() && !CREDIT_MENU && dorrelStats.lives >= 1 && cinematic < 0.0f;
}

void dropCharge(Instance* hero) {
    const Hero& state = record<Hero>(hero);
    // The channel is stopped only if there is a charge effect, and that has to be asked before the
    // effects are deleted.
    if (state.chargeEffect || state.secondChargeEffect) stopChannel(hero->sound3d);
    deleteChargeEffects(hero);
}

void fadeAway(Instance* hero, int frames) {
    if (frames < kBurstFrame) return;
    // An exact match, so that the burst happens once in the sequence.
    if (frames == kBurstFrame) {
        initGlowCloneCodeDisperse(hero, kPlainTint);
        initGlowCloneCodeDisperse(hero, kPlainTint);
    }
    // From 255 this takes 43 frames and stops at 1, not at 0.
    dorrel_alpha = dorrel_alpha > kFadeStep ? dorrel_alpha - kFadeStep : 1;
    hero->alpha = dorrel_alpha;
    aura_bri = static_cast<float>(dorrel_alpha) / 255.0f;
}

void drift(Instance* hero) {
    // By the time the burst comes, about 9 percent of his speed is left.
    record<Hero>(hero).localSpeed *= kDrag;
    ultraNewDorrelFlyMove(hero);
    vecPosRotDorrel(hero);
    dorrelAnims(hero);
    updateBones(hero);
}

void returnToStart(Instance* hero) {
    hero->pos = StartPos;
    // He has to stand at the start already, since the direction depends on where he is. The matrix
    // is then brought into line with the new angles.
    pointObject(hero, WorldMiddle + kRespawnLookAt);
    dorrelMatrix_anglesToVectors();
    splashPartCode(hero->pos, 40, sprites[kSpriteSparkle], kSplashMixed);
    // Used up here, so the next death reloads the level unless this is set again.
    dorrelStats.respawnInPlace = false;
}

void revive(Instance* hero) {
    if (dorrelStats.respawnInPlace) returnToStart(hero);
    if (CHEAT_ON) {
        setPlayActive(true);
        ++dorrelStats.lives;
    }
    Hero& state = record<Hero>(hero);
    // Gives back both codes that startHeroDeath took away.
    hero->code = hero->savedCode = playerCode;
    hero->alpha = dorrel_alpha = kHeroRestingAlpha;
    state.localSpeed = state.impulse = {};
    loading = 0;
}

void reloadLevel(Instance* hero) {
    g_levelChanged = 1;
    loading = 1;
    hero->alpha = dorrel_alpha = 0;
    aura_bri = 0.0f;
}

void finish(Instance* deathObj, Instance* hero) {
    refill();
    // With CHEAT_ON neither the end of the game nor a reload can happen; he is revived whatever
    // his lives.
    if (!CHEAT_ON && dorrelStats.lives < 1) {
        endGame();
        del_inst(deathObj);
    } else if (!CHEAT_ON && !dorrelStats.respawnInPlace) {
        // The object is not deleted here, so runningDeath stays set and startHeroDeath takes no
        // further life.
        reloadLevel(hero);
    } else {
        revive(hero);
        del_inst(deathObj);
    }
}

}  // namespace

void startHeroDeath() {
    Instance* hero = dorrelInst;
    // This comes before the test, so that a call during a running death still holds his health at
    // zero.
    dorrelStats.health = 0;
    if (runningDeath || !hero->code) return;

    if (!dorCheat_get(kCheatLives)) --dorrelStats.lives;
    stripPowerUps();
    newlevel = level;
    burstAllBlasts();
    if (MENU_FLAG) destroy_Font();
    setPlayActive(false);
    // Without a code he no longer flies by the pad. The saved one goes too, so that it cannot
    // bring the flight back.
    hero->code = hero->savedCode = nullptr;
    cometBri = 0;

    runningDeath = instanceAt(init_inst(hero->pos, kUntyped, InstanceKind::Code, dorrelDeathVortexCode));
    if (runningDeath) {
        runningDeath->scale = uniform(0.2f);
    } else {
        skipSequence();
    }
}

void dorrelDeathVortexCode(Instance* deathObj) {
    Instance* hero = dorrelInst;
    if (takePauseRequest()) {
        // The flight code stores playerCode at this point; a dying hero must not get that back.
        hero->savedCode = nullptr;
        PAUSE_MENU_FLAG = true;
    }
    // The countdown stands still while the pause screen is up.
    if (isPauseScreenUp()) return;

    dropCharge(hero);
    auto& sequence = record<DeathSequence>(deathObj);
    --sequence.deathCountdown;
    ++sequence.deathFrames;
    // Counted down before the test, so finish comes on the 390th run and the hero drifts on the
    // 389 before it.
    if (sequence.deathCountdown < 1) {
        finish(deathObj, hero);
        return;
    }
    // Raised for the last two runs before finish; revive lowers it again.
    if (sequence.deathCountdown < 3 && dorrelStats.lives > 1) loading = 1;
    fadeAway(hero, sequence.deathFrames);
    drift(hero);
}

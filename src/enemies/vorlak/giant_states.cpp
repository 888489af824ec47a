// Vorlak as a giant, from his rise out of the pit to his fall back into it.
#include "enemies/vorlak/actions.h"
#include "enemies/vorlak/arena/ghosts.h"
#include "enemies/vorlak/arena/pit.h"
#include "enemies/vorlak/claw_lightning.h"
#include "enemies/vorlak/clips.h"
#include "enemies/vorlak/damage.h"
#include "enemies/vorlak/homing_blast.h"
#include "enemies/vorlak/movement.h"
#include "enemies/vorlak/states.h"
#include "frame/clock.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/effect_steps.h"
#include "fx/shots/light_ball.h"
#include "hero/companions/speaker.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/bone_space.h"
#include "script/generic/power_bar.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/banks/voice_ids.h"
#include "world/camera/snap_matrix.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kGrowFrames = 1080;
constexpr int kRestFrames = 300;
// Drawn once for each hand and frame: 600 frames with two hands make 1200 draws, so an attack
// throws eight or nine blasts on average.
constexpr int kHomingBlastOdds = 140;
constexpr int kLightningDamage = 20;
constexpr int kPlasmaChargeFrames = 231;
constexpr BeamGirth kBeams{0.9f, 0.45f};
constexpr float kSunkHeight = -2.0f;

// Faces the hero, and bobs the other way as the hero climbs or dives.
void loom(Instance* self, int clip) {
    vorlakAnim(self, clip);
    vtarg = dorrelInst->pos;
    // The two terms cancel at a height of 5 minus the hero's, and each frame closes 0.005 of the
    // gap. A hero at 1 draws him toward 4, a hero at 3 toward 2. The height is that of the body,
    // which vorlakCode has put back from restPosition.
    self->pos.y += 0.005f * ((3.0f - dorrelInst->pos.y) + (2.0f - self->pos.y));
}

// The attack's clip comes only for the state's last frames.
void windUp(Instance* self, const Vorlak& boss, int clip, int belowFrames) {
    loom(self, boss.stateTimer < belowFrames ? clip : kVorlakClipHover);
}

void endAttack(Vorlak& boss) {
    // Uses the same bound as the loop in release: a charge of exactly kChargePerGhost is already
    // enough for one ghost.
    if (boss.ghostCharge < kChargePerGhost) {
        changeState(boss, VorlakState::Choose, kRestFrames);
    } else {
        changeState(boss, VorlakState::Release, 67);
    }
}

void maybeWarnHero(const Instance* self, float threshold) {
    if (randOneNew() > threshold) init_SoundFXDelay(kBankVoices, kVoiceWitchWarning, self->pos, 95, 180, 3.0f, 100.0f);
}

void rise(Instance* self, Vorlak& boss) {
    vorlakWorldStateSet(kDomeFallen);
    dorrelPuzzles.finalBattlePhase = kBattleGiantRisen;
    // The flying phase's hum may still hold this channel, and hum is no longer called once the
    // phase is giant. The lightning state starts its own sound only when it finds kNoChannel here.
    stopChannel(self->sound3d);
    // Rise gets here by its state while the phase is still flying. The states after it get here
    // only through this phase.
    boss.phase = kPhaseGiant;
    boss.ghostCharge = 0;

    // vorlakCode ends the frame with standAsGiant, which keeps this position as restPosition for
    // the next frame.
    self->pos = {0.0f, -1.0f, 0.0f};
    RwMatrix& matrix = self->frame->matrix;
    matrix = levelLookMatrix(self->pos, unit(dorrelInst->pos - self->pos));
    vtarg = matrix.at + kAxisY * 2.0f;

    boss.hitPoints = forDifficulty(kGiantHitPoints);
    dropInstance(boss.powerBarInst);
    boss.powerBarInst = initPowerBar(self, &boss.hitPoints, 0, 1.0f, 4.0f);
    // Both hand trails hold a pointer to this one brightness, so a single write reaches the two of
    // them.
    vorlakBri = 0;
    // The speeds left out become 0, so vorlakMove turns the giant without carrying him along. His
    // height changes by direct writes to pos.y.
    record<Flier>(self) = {.steerRate = 0.12f};
    changeState(boss, VorlakState::Grow, kGrowFrames);
}

void gesture(Instance* self) {
    if (!animFinished(self)) return;
    if (const int clip = nextLineClip(self); clip >= 0) {
        playAnim(self, clip);
    } else {
        playAnimBlend(self, kVorlakClipIdle);
    }
}

void grow(Instance* self, Vorlak& boss) {
    if (self->alpha < 255) ++self->alpha;
    // The timer runs down, so elapsed runs up and drives both ramps. At the start the scale is 5
    // and the height 2, after 540 frames 12.5 and 3, at the end 20 and 4.
    const auto elapsed = static_cast<float>(kGrowFrames - boss.stateTimer);
    boss.sizeScale = 5.0f + 15.0f * elapsed / kGrowFrames;
    self->pos.y = 2.0f + 2.0f * elapsed / kGrowFrames;
    gesture(self);
    vtarg = dorrelInst->pos;

    if (!stateTimer(self)) return;
    if (self->flags & kFlagSpeaking) {
        // Lets the timer run out again on the next frame, so the test repeats until he stops
        // speaking. Size and height come from the timer, so they hold just short of their final
        // values meanwhile.
        boss.stateTimer = 1;
        return;
    }
    changeState(boss, VorlakState::Choose, kRestFrames);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceVorlakRage, kFlat, 233, 3.0f, 100.0f);
    init_SoundFXDelay(kBankVoices, kVoiceWitchAdvice, self->pos, 276, 276, 3.0f, 1000.0f);
}

void choose(Instance* self, Vorlak& boss) {
    loom(self, kVorlakClipHover);
    if (!stateTimer(self)) return;
    switch (randInt() & 3) {
    case 0: changeState(boss, VorlakState::HomingBlasts, 600); break;
    case 1: changeState(boss, VorlakState::Lightning, kLightningFrames); break;
    case 2: changeState(boss, VorlakState::LightBalls, 300); break;
    default:
        changeState(boss, VorlakState::GiantPlasma, 300);
        // plasma acts on exact values counted up from here. The count left by an earlier state
        // would make it miss its second step or aim too soon.
        boss.stepCount = 0;
        break;
    }
}

void homingBlasts(Instance* self, Vorlak& boss) {
    loom(self, kVorlakClipHover);
    for (const int hand : {kVorlakLeftHand, kVorlakRightHand}) {
        if (randInt() % kHomingBlastOdds == 0) fireBigVorlakHomingBlast(self, vorlakFrames[hand]);
    }
    if (stateTimer(self)) {
        boss.homingVoiceDue = true;
        endAttack(boss);
    }
    if (!boss.homingVoiceDue) return;
    boss.homingVoiceDue = false;
    if (randOneNew() > 0.5f) sayLine(self, kVoiceVorlakHoming, 134);
}

// Two neighbouring claws of each hand crackle, and the first of them may strike. True when a bolt reached the hero.
bool crackleClaws(Instance* self) {
    constexpr float kLength = 0.05f;
    bool struck = false;
    for (const auto& claws : {kVorlakRightClaws, kVorlakLeftClaws}) {
        // The index wraps within four claws: a framecnt of 7 picks claws 3 and 0. The result is
        // gathered with |=, which evaluates the call every time, so the second hand still crackles
        // after the first has struck.
        struck |= lightningChargeAndAttack(self, vorlakFrames[claws[framecnt & 3]], true, kLength);
        lightningChargeAndAttack(self, vorlakFrames[claws[(framecnt + 1) & 3]], false, kLength);
    }
    return struck;
}

void announceLightning(const Instance* self) {
    if (randOneNew() <= 0.5f) {
        sayLine(self, kVoiceVorlakLightning2, 162);
    } else {
        sayLine(self, kVoiceVorlakLightning1, 145);
    }
    maybeWarnHero(self, 0.7f);
}

void lightning(Instance* self, Vorlak& boss) {
    if (self->sound3d == kNoChannel) self->sound3d = create3dSound(sounds[kSoundVorlakLightning], 3.0f, 1.0f);
    update3dSound(self->sound3d, self->pos);
    windUp(self, boss, kVorlakClipLightning, 106);
    const bool over = stateTimer(self);  // first, since the claws strike down to a timer of 0
    const bool struck = crackleClaws(self);
    if (boss.lightningVoiceDue) announceLightning(self);
    boss.lightningVoiceDue = false;
    if (struck) {
        // Assigned rather than added: bolts from both hands in one frame cost 20, not 40.
        dorrelStats.pendingDamage = kLightningDamage;
        scorchHero(self);
    }

    if (!over) return;
    stopChannel(self->sound3d);
    // Armed again at the end, so the next lightning attack is announced on its first frame and not
    // on the later ones.
    boss.lightningVoiceDue = true;
    endAttack(boss);
}

void breatheLightBall(Instance* self) {
    const RwMatrix mouth = boneMatrix(self, vorlakFrames[kVorlakMouth]);
    float speed = 0.01f + 0.02f * randOneNew();
    if (speed == 0.02f) speed = 0.021f;  // that very speed marks the flier's light ball, which sounds different
    shootLightBall(mouth.pos, mouth.at, dorrelInst, speed);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBlueBallShot, kPositional, 80, 3.0f, 5.0f);
}

void lightBalls(Instance* self, Vorlak& boss) {
    windUp(self, boss, kVorlakClipBreath, 101);
    // Timer values 40 to 1 give 40 draws at one in four, about ten balls. The clip starts below
    // 101, so he draws breath for some 60 frames first.
    if (boss.stateTimer < 41 && (randInt() & 3) == 0) breatheLightBall(self);
    if (stateTimer(self)) endAttack(boss);
}

void announcePlasma(const Instance* self) {
    if (randOneNew() <= 0.5f) {
        sayLine(self, kVoiceVorlakPlasma2, 169);
    } else {
        sayLine(self, kVoiceVorlakPlasma1, 164);
    }
    maybeWarnHero(self, 0.9f);
}

void aimPlasma(Instance* self, Vorlak& boss) {
    vtarg = leadDorrel(self, 1.0f);
    if (!boss.mayFire) return;
    init_SoundFXCount(kBankSounds, self->pos, kSoundDragonZap, kPositional, 181, 4.0f, 100.0f);
    // mayFire needs this cooldown to run out. Aiming takes only the last 70 or so of the 300
    // frames, fewer than the 120 set here, so one attack fires at the hero once at most.
    boss.shotCooldown = 120;
    fireBeamsAtHero(self, kBeams, 16);
}

void plasma(Instance* self, Vorlak& boss) {
    windUp(self, boss, kVorlakClipGroundBeams, 99);
    if (boss.plasmaVoiceDue) announcePlasma(self);
    boss.plasmaVoiceDue = false;
    // True on the second frame alone, which makes this a single shot. beamTarg is set before the
    // beams are fired.
    if (++boss.stepCount == 2) {
        beamTarg = {0.0f, -1.0f, 0.0f};
        fireBeamsDown(self, kBeams);
    }
    if (boss.stepCount >= kPlasmaChargeFrames) aimPlasma(self, boss);

    if (!stateTimer(self)) return;
    boss.plasmaVoiceDue = true;
    endAttack(boss);
}

void release(Instance* self, Vorlak& boss) {
    loom(self, kVorlakClipSpasm);
    // The last frame before the timer runs out, so the ghosts come out once, as the spasm ends.
    if (boss.stateTimer == 1) {
        // Charge short of a whole ghost is kept for later: two and a half times kChargePerGhost
        // frees two ghosts and leaves the half. startPosition is where the giant's heart was at
        // the end of the last frame, and the right axis is still scaled by his size, hence unit.
        for (; boss.ghostCharge >= kChargePerGhost; boss.ghostCharge -= kChargePerGhost) {
            initFreeGhost(boss.startPosition, unit(self->frame->matrix.right));
        }
        maybeGroan(self);
        if (randOneNew() > 0.9f) sayLine(self, kVoiceWitchAdvice, 276);
    }
    if (stateTimer(self)) changeState(boss, VorlakState::Choose, kRestFrames);
}

void letGhostEscape() {
    const RwV3d upward{0.3f * randOnePMNew(), 1.0f, 0.3f * randOnePMNew()};
    initEscapeGhost({0.0f, -1.2f, 0.0f}, unit(upward) * 0.01f);
}

// He spins ever faster by chasing his own right hand.
void fall(Instance* self, Vorlak& boss) {
    vorlakAnim(self, kVorlakClipDie);
    if (gActivePads[0]) gActivePads[0]->playActive = false;
    if (float& steerRate = record<Flier>(self).steerRate; steerRate < 0.2f) steerRate += 0.0005f;
    // The right axis turns with him, so the target stays about a quarter turn ahead and he keeps
    // turning after it.
    vtarg = self->frame->matrix.right * 10.0f;
    // From 20 down to 1 this takes 475 frames. The shorter axes also let the same steerRate turn
    // him faster.
    if (boss.sizeScale > 1.0f) boss.sizeScale -= 0.04f;
    if (framecnt % 32 == 0) letGhostEscape();
    self->pos.y -= 0.005f;

    if (self->pos.y > kSunkHeight) return;
    globalTomAnim_playLabel("at_edge");
    dorrelPuzzles.done |= kQuestVorlak;
    // Comes last, since self and boss belong to the instance. vorlakCode tests isAlive after the
    // state and then leaves both alone.
    del_inst(self);
}

}  // namespace

// Runs before vorlakMove, so the vtarg and height that a state sets count in the same frame.
void runGiantState(Instance* self, Vorlak& boss) {
    switch (boss.state) {
    case VorlakState::Rise: rise(self, boss); break;
    case VorlakState::Grow: grow(self, boss); break;
    case VorlakState::Choose: choose(self, boss); break;
    case VorlakState::HomingBlasts: homingBlasts(self, boss); break;
    case VorlakState::Lightning: lightning(self, boss); break;
    case VorlakState::LightBalls: lightBalls(self, boss); break;
    case VorlakState::GiantPlasma: plasma(self, boss); break;
    case VorlakState::Release: release(self, boss); break;
    case VorlakState::Fall: fall(self, boss); break;
    default: break;
    }
}

/*
 * Sets Vorlak up and runs each of his frames in both phases. A frame prepares positions and the
 * firing check, lets the current state choose targets and the next state, handles touches and
 * hits, then moves him and commits the next state. As a giant he has two positions: the body's,
 * used while the frame is worked out, and the heart's, which pos holds between frames. The bone
 * frames and the trail brightness are shared with the states and attacks.
 */
#include "enemies/vorlak/vorlak.h"

#include <algorithm>

#include "enemies/vorlak/actions.h"
#include "enemies/vorlak/clips.h"
#include "enemies/vorlak/damage.h"
#include "enemies/vorlak/movement.h"
#include "enemies/vorlak/states.h"
#include "frame/clock.h"
#include "frame/music.h"
#include "frame/random.h"
#include "fx/effect_steps.h"
#include "fx/trails/point_trail.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/power_bar.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr RwRGBA kTrailColour{10, 80, 0, 64};
constexpr float kHumRange = 10.0f;
constexpr RwV3d kGiantCentre{0.0f, 1.5f, 0.0f};
constexpr float kGiantKeepOut = 4.9f;
constexpr float kTouchRange = 0.25f;
constexpr int kPoisonFrames = 300;
constexpr int kMusicFadeStep = 100;

void attachBones(Instance* self) {
    // Slot n gets bone n, so the order of vorlakFrames must follow the skeleton's.
    for (int bone = 0; RwFrame * &frame : vorlakFrames) frame = attachFrameToBone(self, bone++);
}

void createHandTrails(Instance* self) {
    vorlakBri = 255;
    for (const int hand : {kVorlakLeftHand, kVorlakRightHand}) {
        createFrameTrail(self, vorlakFrames[hand], 50, &vorlakBri, true, 1, kTrailColour, kSpriteLightning, 0.1f);
    }
}

void endFlash(Instance* self, Vorlak& boss) {
    // The saved mode is put back only on the step from 1 to 0, so other frames leave the render
    // mode alone.
    if (boss.flashTimer > 0 && --boss.flashTimer == 0) self->renderMode = boss.savedRenderMode;
}

void hum(Instance* self) {
    const SoundSample& wind = sounds[kSoundWindLoop];
    if (self->camDist > kHumRange) {
        stopChannel(self->sound3d);
    } else if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(wind, 1.0f, 5.0f);
    } else {
        updateSoundPitch(self->sound3d, self->pos, wind.pitch - 400);
    }
}

void keepHeroOut() {
    RwV3d outward = dorrelInst->pos - kGiantCentre;
    if (RwV3dNormalize(outward) < kGiantKeepOut) dorrelInst->pos = kGiantCentre + outward * kGiantKeepOut;
}

void touchHero(Instance* self, Vorlak& boss) {
    if (objRange(self, dorrelInst) >= kTouchRange) return;
    dorrelInst->hitLink = self;
    // Adds up for every frame of contact, so staying close lengthens the poison.
    dorrelStats.greenTimer += kPoisonFrames;
    if (boss.state != VorlakState::Look) return;
    if (framecnt % 2 == 0) {
        flyOff(boss, 120);
    } else {
        startPlasma(boss);
    }
}

// The axes stay scaled into the next frame, which is what makes the giant so slow to turn.
void standAsGiant(Instance* self, Vorlak& boss) {
    RwMatrix& matrix = self->frame->matrix;
    // At a length of 20 and a rate of 0.12, vorlakMove mixes 17.6 of the old facing with 0.12 of
    // the new, a turn of under one percent.
    matrix.right *= boss.sizeScale;
    matrix.up *= boss.sizeScale;
    matrix.at *= boss.sizeScale;
    // Saved before pos moves to the heart, since vorlakCode starts the next frame from it.
    boss.restPosition = self->pos;
    self->pos = bonePoint(self, vorlakFrames[kVorlakHeart]);
}

void fadeMusic() {
    if (!VorlakIsDead) return;
    // A volume of 250 goes to 150, 50 and 0, and the third call closes the music. Clearing the
    // flag keeps that from happening again.
    vol = std::max(vol - kMusicFadeStep, 0);
    setBGMVolume(vol);
    if (vol >= 1) return;
    closeBGM();
    VorlakIsDead = false;
}

}  // namespace

void setupVorlak(Instance* self) {
    vorlak = self;
    VorlakIsDead = false;
    self->code = vorlakCode;
    self->alpha = 1;
    self->sound3d = kNoChannel;
    record<Flier>(self) = {.steerRate = 0.02f, .forwardSpeed = 0.01f};

    auto& boss = record<Vorlak>(self) = {};
    boss.lightningVoiceDue = boss.plasmaVoiceDue = boss.homingVoiceDue = true;
    boss.tauntTimer = 600;
    self->animSpeed = 1.0f;
    playAnim(self, kVorlakClipHover);
    boss.shotCooldown = 240;
    boss.stateTimer = 1200;
    boss.stepCount = 120;
    boss.strafeMode = StrafeMode{randInt() & 3};

    // The trails follow the hand frames, so the bones must be attached first.
    attachBones(self);
    createHandTrails(self);
    self->destroyCode = vorlakDestroy;
    self->flags |= kFlagHomingTarget;
    boss.hitPoints = forDifficulty(kFlyingHitPoints);
    boss.powerBarInst = initPowerBar(self, &boss.hitPoints, 0, 1.85f * self->radius, 1.1f);
    boss.savedRenderMode = self->renderMode;
}

void vorlakCode(Instance* self) {
    if (!dorrelInst) return;
    auto& boss = record<Vorlak>(self);
    endFlash(self, boss);
    if (self->visible) updateBones(self);
    if (boss.phase == kPhaseFlying) hum(self);

    // Taken before the giant's pos goes back to his body, so vorlakMove aims him from his heart.
    boss.startPosition = self->pos;
    if (boss.phase == kPhaseGiant) {
        self->pos = boss.restPosition;
        keepHeroOut();
    }
    boss.mayFire = readyToFire(self, boss.shotCooldown);

    boss.nextState = boss.state;
    runVorlakState(self, boss);
    // The last frame of Fall deletes him.
    if (!isAlive(self)) return;
    touchHero(self, boss);
    if (boss.hitPoints > 1) takeVorlakHits(self, boss);
    if (boss.recoilTimer > 0) --boss.recoilTimer;

    vorlakMove(self, boss.startPosition, vtarg, record<Flier>(self).steerRate, true);
    vecPosRotObject(self);
    // Committed after the move, because vorlakMove still asks which state ran this frame.
    boss.state = boss.nextState;
    if (boss.phase == kPhaseGiant) standAsGiant(self, boss);
    fadeMusic();
}

void vorlakDestroy(Instance* self) {
    for (RwFrame*& frame : vorlakFrames) {
        if (frame) detachFrameFromBone(self, frame);
    }
    vorlak = {};
}

void raiseVorlak(Instance* self) {
    auto& boss = record<Vorlak>(self);
    self->code = vorlakCode;
    // Both are set: vorlakCode copies state into nextState at the start of a frame and back at the
    // end, so either one alone could be overwritten.
    boss.state = boss.nextState = VorlakState::Rise;
}

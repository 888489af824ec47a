/*
 * Drives the ribbon spectre through two layers of function pointers. `code` picks what it does as
 * a whole: awake, asleep, swelling from a hit, dying or waiting to return. While awake,
 * spectre2Code looks for hits, calls `state`, which sets the goal and speed, and then flies by
 * them in spectre2AiMove. A hit that does not kill swells it, and a retreat follows in which hits
 * are not tested, with `state` still running beside it. One timer serves these phases, so starting
 * one may overwrite another's count.
 */
#include "enemies/spectre2/spectre2.h"

#include <cmath>

#include "enemies/spectre.h"
#include "enemies/spectre2/ribbons.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/ai_tuning.h"
#include "world/animation.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kBoneTail = 44;
constexpr int kBoneThrowingHand = 16;
constexpr int kBoneOtherHand = 31;

constexpr int kRestingIntensity = 120;
constexpr int kDyingIntensity = 250;
constexpr int kFrozenAlpha = 140;

// The retreat's flicker, in the green and blue of its tint.
constexpr int kFlickerLow = 30;
constexpr int kFlickerHigh = 150;
constexpr int kFlickerStep = 18;
constexpr float kRetreatTopSpeed = 0.01f;
constexpr float kDeflectRange = 0.15f;
constexpr float kDeflection = 0.015f;

constexpr float kOutOfSight = 2000.0f;

void setTint(Instance* self, int red, int green, int blue) {
    self->tint = {toByte(red), toByte(green), toByte(blue), self->tint.alpha};
}

// Setup and respawn both come through here, so whatever a new life needs reset belongs here.
// posRotObject goes before gatherMainRibbon, which reads the place of the tail bone.
void comeToLife(Instance* self, Spectre2& spectre) {
    self->code = spectre2Code;
    spectre.ribbonIntensity = kRestingIntensity;
    spectre.frozen = spectre.dying = spectre.retreating = false;
    spectre.hitPoints = toInt(aiValue(SPECTRE2_HIT_POINTS));
    spectre.state = spectre2AiInit;
    self->pos = spectre.home;
    self->angX = self->angZ = 0.0f;
    spectre2LookNormal(self);
    self->flags |= kFlagHomingTarget;
    self->animSpeed = 1.0f;
    playAnim(self, kSpectreClipFly);
    self->renderMode = RenderMode::Blended;
    posRotObject(self);
    gatherMainRibbon(self);
}

void deflectBlasts(const Instance* self) {
    for (Instance* blast : listedObjects()) {
        if (blast->code != spiritBlastCode || !(objRange(self, blast) < kDeflectRange)) continue;
        record<SpiritBlast>(blast).velocity += unit(blast->pos - self->pos) * kDeflection;
    }
}

void retreat(Instance* self, Spectre2& spectre) {
    deflectBlasts(self);
    self->tint.green = self->tint.blue = toByte(self->tint.blue + spectre.tintStep);
    spectre.speed = std::fmin(spectre.speed + 0.0001f, kRetreatTopSpeed);
    // Seven steps of 18 take the blue from 30 to 156, where the step turns; on the way down it
    // turns at 12. One step back is inside the limits again, so it does not turn twice running.
    if (self->tint.blue > kFlickerHigh || self->tint.blue < kFlickerLow) spectre.tintStep = -spectre.tintStep;
    // Its state lowers the timer too, and may take it past 0.
    if (spectre.timer-- > 0) return;
    self->flags |= kFlagHomingTarget;
    spectre.retreating = false;
    setTint(self, 255, 255, 255);
    spectre.state = spectre2AiPatrolInit;
}

// The bones and the decisions stop, but spectre2Code still flies it toward its last goal. Another
// ice shot starts the wait afresh.
void freeze(Instance* self, Spectre2& spectre) {
    spectre.timer = toInt(spectre2Vary(aiValue(SPECTRE2_FREEZE_TIME), 0.3f));
    spectre.frozen = true;
    self->animSpeed = 0.0f;
    setTint(self, 0, 0, 255);
    self->alpha = kFrozenAlpha;
    spectre.state = spectre2AiFrozen;
}

void die(Instance* self, Spectre2& spectre) {
    spectre.dying = true;
    self->renderMode = RenderMode::World;
    self->alpha = 1;
    self->flags &= ~kFlagHomingTarget;
    self->code = spectre2AiDie;
    spectre.deathVelocity = self->frame->matrix.at * (4.5f * spectre.speed);
    spectre.burstRadius = 0.0f;
    // A charge can leave this at -1, and death ribbons delete themselves at 3 or below, so it has
    // to be raised for them.
    spectre.ribbonIntensity = kDyingIntensity;
    createDeathRibbons(self);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceSpectreDie, kPositional, 110, 2.0f, 2.0f);
}

void spectre2CheckHit(Instance* self, Spectre2& spectre) {
    if (spectre.dying) return;
    const int damage = hitByDorrelWeapons(self->pos, self, aiValue(SPECTRE2_COLLIDE_RADIUS));
    // An ice shot freezes it and then passes through the same damage test as the rest. A code set
    // here takes over next frame; spectre2Code still finishes this one.
    if (damage == kDamageIceShot) freeze(self, spectre);
    if (damage <= 0) return;
    spectre.hitPoints -= damage;
    if (spectre.hitPoints <= 0) return die(self, spectre);
    spectre.timer = toInt(aiValue(SPECTRE2_HIT_FLASH_TIME));
    spectre.swellSize = 1.0f;
    spectre.swellStep = 0.02f;
    self->code = spectre2AiHit;
}

// It corkscrews along, bending toward its goal.
void spectre2AiMove(Instance* self, const Spectre2& spectre) {
    spectre2PulseAlpha(self);
    RwMatrix& m = self->frame->matrix;
    const RwV3d at = unit(m.at + unit(spectre.goal - m.pos) * spectre.turnRate);
    // Taking up from last frame's right axis carries the roll along, so half a degree a frame adds
    // up to a full turn in 720 frames.
    const RwV3d up = unit(cross(at, m.right));
    self->pos = m.pos + at * spectre.speed;
    m = {cross(up, at), up, at, {}};
    RwMatrixScale(m, self->scale, RwCombine::PreConcat);
    // The matrix has no position yet, so this turns the spectre about itself; after the
    // translation it would swing round the world's origin.
    RwMatrixRotate(m, at, spectre.roll, RwCombine::PostConcat);
    RwMatrixTranslate(m, self->pos, RwCombine::PostConcat);
    RwFrameUpdateObjects(self->frame);
}

void resize(Instance* self, float scale) {
    self->scale = uniform(scale);
    RwMatrix& m = self->frame->matrix;
    // The axes are brought to unit length first, so repeated calls do not multiply the scales.
    m = {unit(m.right) * scale, unit(m.up) * scale, unit(m.at) * scale, m.pos};
}

}  // namespace

bool scriptExe_setupAs_spectre2(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadSpectreClips();
    if (phase == SetupPhase::Setup) instSetup_spectre2(index);
    return true;
}

void instSetup_spectre2(int slot) {
    Instance* self = &inst[slot];
    auto& spectre = record<Spectre2>(self);
    spectre.home = self->pos;
    if (self->scale == RwV3d{}) self->scale = uniform(1.0f);  // its heading lives in its scaled frame
    setAtomicFlags(self, 0);
    spectre.tailBone = attachFrameToBone(self, kBoneTail);
    spectre.throwingHand = attachFrameToBone(self, kBoneThrowingHand);
    spectre.otherHand = attachFrameToBone(self, kBoneOtherHand);
    createMainRibbon(self);
    self->destroyCode = spectre2Destroy;
    comeToLife(self, spectre);
}

void spectre2Destroy(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    for (RwFrame** bone : {&spectre.tailBone, &spectre.throwingHand, &spectre.otherHand}) {
        if (*bone) detachFrameFromBone(self, *bone);
    }
    // The other ribbons are not held in the record: those of its death delete themselves when they
    // find no owner.
    dropInstance(spectre.mainRibbon);
}

void spectre2Code(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    // Out of range everything here stands still, the cooldown and the timer included.
    if (self->camDist > aiValue(SPECTRE2_DEACTIVATE_RADIUS)) return;
    if (spectre.attackCooldown > 0) --spectre.attackCooldown;
    if (!spectre.frozen) updateBones(self);

    if (spectre.retreating) {
        retreat(self, spectre);
    } else {
        spectre2CheckHit(self, spectre);
    }
    // While they touch, it reports itself to the hero and skips both the state and the move.
    if (objRange(self, dorrelInst) < aiValue(SPECTRE2_COLLIDE_RADIUS)) {
        dorrelInst->hitLink = self;
        return;
    }
    spectre.state(self);
    spectre2AiMove(self, spectre);
}

void spectre2AiSleep(Instance* self) {
    if (objRange(self, dorrelInst) < self->work[kSpectre2WakeDistance]) self->code = spectre2Code;
}

void spectre2AiHit(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    self->flags &= ~kFlagHomingTarget;
    // The step grows too: the first three calls give scales of 2.1, 2.28 and 2.54. Alpha is
    // divided by the scale, so it thins as it swells.
    spectre.swellStep += 0.08f;
    spectre.swellSize += spectre.swellStep;
    resize(self, 1.0f + spectre.swellSize);
    self->alpha = toInt(aiValue(SPECTRE2_ALPHA) / self->scale.x);
    // The state runs once more in the frame of the hit, and may already have taken the timer past 0.
    if (spectre.timer-- > 0) return;

    self->alpha = toInt(aiValue(SPECTRE2_ALPHA));
    resize(self, 1.0f);
    float& aggression = self->work[kSpectre2Aggression];
    // Raised before the retreat starts, because the retreat's length comes from it: 0.5 becomes
    // 0.6, which puts 360 on the timer.
    aggression = std::fmin(aggression + 0.1f, 1.0f);
    spectre.speed = spectre2Vary(aiValue(SPECTRE2_PATROL_SPEED), 0.2f);
    spectre2StartRetreat(self);
    self->code = spectre2Code;
    self->flags |= kFlagHomingTarget;
}

void spectre2AiDie(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    spectre.burstRadius += 0.0025f;
    RwFrameTranslate(self->frame, spectre.deathVelocity, RwCombine::PostConcat);
    spectre.ribbonIntensity -= 2;
    // From 250 this takes 130 calls, ending at -10. By then the death ribbons are gone, and an
    // intensity below 0 has hidden the main one.
    if (spectre.ribbonIntensity >= -8) return;

    spectre.ribbonIntensity = 0;
    playAnimBlend(self, kSpectreClipIdle);
    if (self->work[kRespawnFrames] == 0) return del_inst(self);
    self->code = spectre2AiRespawn;
    self->alpha = 1;
    self->pos.y += kOutOfSight;
    spectre.timer = self->work[kRespawnFrames];
    posRotObject(self);
    gatherMainRibbon(self);
}

// It keeps the aggression that its hits have given it.
void spectre2AiRespawn(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    if (spectre.timer-- == 0) comeToLife(self, spectre);
}

float spectre2Vary(float value, float share) { return value * (1.0f + share * randOnePMNew()); }

// The step turns whenever alpha is outside its limits, so alpha must not start more than a step
// beyond them, or it would flip to and fro without coming back. On patrol this runs twice a frame,
// from the state and from the move.
void spectre2PulseAlpha(Instance* self) {
    int& step = record<Spectre2>(self).alphaStep;
    self->alpha += step;
    const auto alpha = static_cast<float>(self->alpha);
    if (alpha < aiValue(SPECTRE2_ALPHA_MIN) || alpha > aiValue(SPECTRE2_ALPHA_MAX)) step = -step;
}

void spectre2StartRetreat(Instance* self) {
    auto& spectre = record<Spectre2>(self);
    spectre.retreating = true;
    spectre.tintStep = kFlickerStep;
    self->tint.blue = kFlickerLow;
    // Aggression 0.5 gives 300, which lasts about 150 frames on patrol, since that state counts it
    // down too.
    spectre.timer = toInt(600.0f * self->work[kSpectre2Aggression]);
}

void spectre2LookNormal(Instance* self) {
    self->alpha = toInt(aiValue(SPECTRE2_ALPHA));
    setTint(self, 255, 255, 255);
}

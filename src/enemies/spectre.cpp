/*
 * Sets up a flying ghost to suit its level and supplies the steps shared by the codes that run it.
 * Setup attaches a frame to each hand, notes the starting place as home and picks the code by
 * level. Flight bends the heading, moves `pos` and writes both to the frame. After a hit,
 * spectreHitEffect comes first, and fadeHitSpectre then runs frame by frame until it returns true.
 * The Spectre record carries state, target and cooldown between calls.
 */
#include "enemies/spectre.h"

#include "enemies/galleon_spectre.h"
#include "enemies/guardian_spectre.h"
#include "frame/level_request.h"
#include "frame/random.h"
#include "fx/bursts/shatter.h"
#include "fx/draw/sprite_lod.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/clip_loading.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/collision/spheres.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kBoneHandA = 38;
constexpr int kBoneHandB = 13;

constexpr float kBodyRadius = 0.2f;
// The cosine of 45 degrees: the hero must be within that angle of its heading.
constexpr float kThrowCone = 0.707099974155426f;
constexpr int kThrowChanceMask = 0x7F;  // one frame in 128
constexpr int kThrowCooldown = 180;
constexpr float kFlyByRearmDistance = 1.6f;
constexpr int kFadeStep = 16;

// The ship and the castle share one code, but the far sprite is for the ship. On a level outside
// these three it gets no code here.
void setUpForLevel(Instance* self) {
    if (level == kShipLevel) initSpriteLod(self, sprites[kSpriteSpectreFar], 0.0f, 0.27f, 4.3f);
    if (level == kShipLevel || level == kCastleLevel) {
        self->flags |= kFlagHomingTarget;
        self->code = galleonSpectreCode;
    } else if (level == kSpiritTestsLevel) {
        setUpGuardianSpectre(self);
    }
}

}  // namespace

bool scriptExe_setupAs_spectre(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) loadSpectreClips();
    if (phase == SetupPhase::Setup) instSetup_spectre(index);
    return true;
}

void loadSpectreClips() {
    AnimInfo* clips = g_animInfo(g_objTOC_findIndexForName("spectre"));
    loadClip(clips, kSpectreClipIdle, "MODELS/SPIRIT/baddies/SPECTRE/idle.ska", false);
    loadClip(clips, kSpectreClipFly, "MODELS/SPIRIT/baddies/SPECTRE/fly.ska", false);
    loadClip(clips, kSpectreClipFlyOnce, "MODELS/SPIRIT/baddies/SPECTRE/fly.ska", true);
}

void instSetup_spectre(int slot) {
    Instance* self = &inst[slot];
    auto& spectre = record<Spectre>(self);
    spectre.spectreTimer = level == kSpiritTestsLevel ? 0 : randInt() & 0x3FF;
    spectre.boneFrameA = attachFrameToBone(self, kBoneHandA);
    spectre.boneFrameB = attachFrameToBone(self, kBoneHandB);
    spectre.spectreHome = self->pos;
    setUpForLevel(self);

    self->alpha = 255;
    self->renderMode = RenderMode::Blended;
    setAtomicFlags(self, 0);
    self->destroyCode = spectreDestroy;
    self->animSpeed = 1.0f;
    playAnim(self, kSpectreClipIdle);
}

void spectreDestroy(Instance* self) {
    auto& spectre = record<Spectre>(self);
    if (spectre.boneFrameA) detachFrameFromBone(self, spectre.boneFrameA);
    if (spectre.boneFrameB) detachFrameFromBone(self, spectre.boneFrameB);
}

void blendSpectreClip(Instance* self, SpectreClip clip) {
    stopAnim(self);
    playAnimBlend(self, clip);
}

// The cry disarms itself until the camera is beyond 1.6, so hovering at the edge does not repeat
// it. Keep nearDistance at or below 1.6: with 2.0 and a camera at 1.8, each call would cry and
// rearm at once.
void spectreFlyBySound(Instance* self, float nearDistance) {
    auto& spectre = record<Spectre>(self);
    if (self->camDist < nearDistance && spectre.nearSoundArmed) {
        init_SoundFXCount(kBankVoices, self->pos, kVoiceSpectreFly, kPositional, 116, 2.0f, 1.0f);
        spectre.nearSoundArmed = false;
    }
    if (self->camDist > kFlyByRearmDistance) spectre.nearSoundArmed = true;
}

RwV3d spectreWantedDirection(Instance* self) { return unit(record<Spectre>(self).flyTarget - self->pos); }

void flySpectre(Instance* self, const RwV3d& wanted, float inertia, SpectreFlight flight) {
    RwMatrix& m = self->frame->matrix;
    // The old heading weighs `inertia` against 1 for the wanted one: at inertia 9 and a right
    // angle between them, one call turns it by about 6 degrees.
    m.at = unit(m.at * inertia + wanted);
    RwV3d end = self->pos + m.at * record<Spectre>(self).flySpeed;
    if (flight == SpectreFlight::Sliding) collide_obj(self->pos, end, kBodyRadius);
    self->pos = end;

    // It rights itself almost at once.
    const RwV3d up = kAxisY + (m.up - kAxisY) * 0.01f;
    m.right = unit(cross(up == RwV3d{} ? kAxisY : unit(up), m.at));
    // The blended up is not square to the heading, so up is taken again from the other two axes.
    m.up = unit(cross(m.at, m.right));
    m.pos = self->pos;
    RwFrameUpdateObjects(self->frame);
}

float spectreFacingHero(const Instance* self) { return dot(self->frame->matrix.at, unit(dorrelInst->pos - self->pos)); }

void spectreFreezeBallAttack(Instance* self) {
    auto& spectre = record<Spectre>(self);
    // The count also falls during a cutscene and may go below 0, which still means ready.
    if (spectre.shotCooldown > 0 || cinematic >= 1.0f) {
        --spectre.shotCooldown;
        return;
    }
    if (!(spectreFacingHero(self) > kThrowCone) || (randInt() & kThrowChanceMask) != 0) return;
    RwFrame* hand = (randInt() & 1) == 0 ? spectre.boneFrameB : spectre.boneFrameA;
    setupFreezeball(self, dorrelInst, 20, sprites[kSpriteSpectreShot], hand, 0.05f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundSpectreShot, kPositional, 84, 2.0f, 0.3f);
    spectre.shotCooldown = kThrowCooldown;
}

void burstSpectre(const Instance* self) {
    explodeParticle(self->pos, 30, sprites[kSpriteSpectreShot], 30, 0.3f, 0.06f, 0.2f);
    init_SoundFXCount(kBankVoices, self->pos, kVoiceSpectreDie, kPositional, 110, 2.0f, 2.0f);
}

void spectreHitEffect(Instance* self) {
    blendSpectreClip(self, kSpectreClipIdle);
    record<Spectre>(self).spectreState = SpectreState::Hit;
    burstSpectre(self);
}

bool fadeHitSpectre(Instance* self) {
    // From 255, steps of 16 leave 15 after fifteen calls; the sixteenth gives -1 and sends it
    // home.
    self->alpha -= kFadeStep;
    if (self->alpha >= 0) return false;
    auto& spectre = record<Spectre>(self);
    blendSpectreClip(self, kSpectreClipIdle);
    spectre.spectreState = SpectreState::Waiting;
    self->pos = spectre.spectreHome;
    position_object(self);
    return true;
}

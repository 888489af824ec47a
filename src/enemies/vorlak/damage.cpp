/*
 * Sorts each hit on Vorlak by its damage and by his phase. Weak shots are thrown back, stronger
 * ones wound the flier, and the giant either gathers ghost charge or, from special shots up, loses
 * hit points. The helpers change the boss record and ask for a new state through nextState. The
 * link to the shot must last until they have run, since they read its position, and it is cleared
 * at the end.
 */
#include "enemies/vorlak/damage.h"

#include <algorithm>

#include "enemies/vorlak/actions.h"
#include "enemies/vorlak/clips.h"
#include "frame/clock.h"
#include "frame/music.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/particle_motions.h"
#include "fx/shots/spirit_blast.h"
#include "hero/clips.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kFlyingHitRadius = 0.2f;
constexpr float kGiantHitRadius = 0.5f;
constexpr int kMaxGhostCharge = 6 * kChargePerGhost;
constexpr int kRecoilFrames = 30;
constexpr int kFlashFrames = 8;
constexpr int kWaveFlashInterval = 20;

void flashAt(const RwV3d& point) { createSpriteBlast(point, 255, 10, kDefaultFlash, 0.05f, 1.0f, 0.03f); }

void flashAtAttacker(const Instance* self) {
    if (self->hitLink) flashAt(self->hitLink->pos);
}

void reflect(Instance* shot, const RwV3d& from) {
    // Other kinds of shot are left as they are, because only a spirit blast has the velocity
    // record that is turned here.
    if (!shot || shot->code != spiritBlastCode) return;
    shot->hitLink = nullptr;
    splashPartCode(shot->pos, 20, sprites[kSpriteSparkle], kSplashMixed);
    RwV3d& velocity = record<SpiritBlast>(shot).velocity;
    // The shot leaves along the line from the hit point through itself, at the speed it came with.
    velocity = unit(shot->pos - from) * RwV3dLength(velocity);
}

void recoil(Instance* self, Vorlak& boss) {
    // One recoil at a time: the groan and the clip do not restart while the timer or the clip
    // still runs.
    if (boss.recoilTimer != 0 || self->clip == kVorlakClipGetHit) return;
    maybeGroan(self);
    playAnim(self, kVorlakClipGetHit);
    boss.recoilTimer = kRecoilFrames;
}

void hurtFlier(Instance* self, Vorlak& boss, int damage) {
    boss.hitPoints -= damage;
    flashAtAttacker(self);
    if (boss.hitPoints == forDifficulty(kFlyingHitPoints) / 2) sayLine(self, kVoiceWitchHalfway, 140);
    if (boss.hitPoints <= 1) {
        sayLine(self, kVoiceHeroTriumph, 93);
        // The flier does not die. He is held at one hit point and sent into the dive that leads to
        // his return.
        boss.hitPoints = 1;
        boss.nextState = VorlakState::Dive;
    }
    recoil(self, boss);
}

void shakeGiant(Instance* self, Vorlak& boss, int damage) {
    // Charge counts even when the flash below is skipped. The cap is six ghosts' worth, so 55 and
    // a hit of 10 give 60.
    boss.ghostCharge = std::min(boss.ghostCharge + damage, kMaxGhostCharge);
    const bool wave = damage == kDamageGhostWave;  // it hits in every frame
    if (!self->hitLink || (wave && framecnt % kWaveFlashInterval != 0)) return;
    // A wave flashes at the boss's own hit point, a shot where the shot is. The wave does so only
    // on every 20th frame, as it would otherwise flash without a break.
    flashAt(wave ? boss.startPosition : self->hitLink->pos);
    boss.flashTimer = kFlashFrames;
    self->renderMode = RenderMode::Additive;
}

void defeat(Instance* self, Vorlak& boss) {
    globalTomAnim_playLabel("win");
    playAnimBlend(dorrelInst, kHeroClipScene2);
    // The hero is set to wait, so his normal code does not run on into the victory scene.
    dorrelInst->code = playerWaitCode;
    dorrelPuzzles.finalBattlePhase = kBattleWon;
    boss.nextState = VorlakState::Fall;
    VorlakIsDead = true;
    vol = MUSIC_VOLUME;
    boss.hitPoints = 1;
    init_SoundFXDelay(kBankVoices, kVoiceVorlakDie, self->pos, 276, 60, 3.0f, 1000.0f);
}

void hurtGiant(Instance* self, Vorlak& boss, int damage) {
    boss.hitPoints -= damage;
    flashAtAttacker(self);
    recoil(self, boss);
    if (boss.hitPoints <= 1) defeat(self, boss);
}

}  // namespace

void takeVorlakHits(Instance* self, Vorlak& boss) {
    const bool giant = boss.phase == kPhaseGiant;
    const int damage = hitByDorrelWeapons(boss.startPosition, self, giant ? kGiantHitRadius : kFlyingHitRadius);
    if (damage == 0) return;

    // The order of these tests matters. The first catches weak shots in both phases, so the later
    // ones see only hits that count.
    if (damage <= kDamagePlainShot) {
        reflect(self->hitLink, boss.startPosition);
    } else if (!giant) {
        hurtFlier(self, boss, damage);
    } else if (damage < kDamageSpecialShot) {
        shakeGiant(self, boss, damage);
    } else {
        hurtGiant(self, boss, damage);
    }
    self->hitLink = nullptr;
}

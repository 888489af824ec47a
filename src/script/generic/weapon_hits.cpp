/*
 * Decides whether one of the hero's attacks touches a victim and what it costs. The victim's query
 * tries the blasts, the comet ram and the ghost wave in turn and stops at the first that reaches.
 * Hit links carry the outcome: they tell both sides of the hit, and a blast that has one is passed
 * over by later queries.
 */
#include "script/generic/weapon_hits.h"

#include "frame/level_request.h"
#include "frame/pad.h"
#include "frame/rumble.h"
#include "fx/shots/spirit_blast.h"
#include "hero/bullet_list.h"
#include "hero/ghost_wave.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kLeastRamEnergy = 16;
constexpr float kRamRecoil = -32.0f;

// How much farther a blast reaches while it bursts.
float burstReach(const SpiritBlast& blast) {
    if (blast.burstState == BurstState::Flying) return 0.0f;
    return blast.type() == kShotFire ? 0.2f : blast.type() == kShotCharged ? 0.25f : 0.0f;
}

Instance* firstBlastInReach(const RwV3d& point, float radius) {
    for (const HeroBulletList::Node* node = plyrBullet.head; node; node = node->next) {
        Instance* shot = node->blast;
        const auto* blast = findRecord<SpiritBlast>(shot);
        // A linked blast is already used up. Subtracting the burst reach widens the radius: a
        // bursting fire shot 1.1 away from a victim of radius 1 gives 1.1 - 0.2 = 0.9 and hits.
        if (blast && !shot->hitLink && vecRange(point, shot->pos) - burstReach(*blast) < radius) return shot;
    }
    return nullptr;
}

// A heavy shot does no harm in flight: the touch only sets it off. Its flash then hurts everybody round it.
int heavyBlastDamage(Instance* shot, Instance* victim, int damage) {
    if (record<SpiritBlast>(shot).burstState == BurstState::Flash) {
        // Without its link the shot can be found again, so the next victim that asks is hurt as
        // well. The victim keeps its own link to the shot.
        shot->hitLink = nullptr;
        return damage;
    }
    // The victim must not take this for a hit. The shot's link stays, which marks it as touched
    // and keeps other queries off it.
    victim->hitLink = nullptr;
    return 0;
}

int takeBlast(Instance* shot, Instance* victim) {
    // Both links are set first, because the heavy shots then take one of them back.
    linkHit(shot, victim);
    switch (record<SpiritBlast>(shot).type()) {
    case kShotBlue: return heavyBlastDamage(shot, victim, kDamageSpecialShot);
    case kShotCharged: return heavyBlastDamage(shot, victim, kDamageChargedShot);
    case kShotIce: return kDamageIceShot;
    case kShotFire: return kDamageFireShot;
    default:
        init_SoundPitch(kBankSounds, shot->pos, kSoundHeroHit, 42, naturalPitch(kBankSounds, kSoundHeroHit) - 500, 1.5f,
                        0.5f);
        return kDamagePlainShot;
    }
}

bool isRamming(const RwV3d& point, float radius) {
    // The hero must exist, which the caller checks. The ram needs the comet flag and at least 16
    // comet energy.
    return dorrelInst->flags & kHeroFlagComet && dorrelStats.comet >= kLeastRamEnergy &&
           vecRange(point, dorrelInst->pos) < radius;
}

int takeRam(Instance* victim) {
    linkHit(dorrelInst, victim);
    // Drops any damage still waiting to reach the hero, and the next line throws him back.
    dorrelStats.pendingDamage = 0;
    heroRecord().localSpeed = uniform(kRamRecoil);
    init_SoundFXCount(kBankSounds, dorrelInst->pos, kSoundCometRam, kPositional, 42, 1.0f, 1.0f);
    makeRumble(gActivePads[0], 128, 255, -12, -6, 40);
    return kDamageCometRam;
}

// The beam has no back end: it also catches what stands behind the hero.
bool isInGhostWave(const RwV3d& point, float radius) {
    if (!ghostWaveCodeObj || !dorrelInst->frame) return false;
    const RwV3d& facing = dorrelInst->frame->matrix.at;
    const RwV3d offset = point - ghostWaveCodeObj->pos;
    const float ahead = dot(offset, facing);
    // `facing * ahead` is the point of the beam's axis level with the victim, so the range is the
    // distance from the axis. An offset of 3 forward and 1 sideways gives 1. This relies on
    // `facing` having length 1.
    return ahead < kGhostWaveReach && vecRange(facing * ahead, offset) < radius;
}

}  // namespace

int hitByDorrelWeapons(const RwV3d& point, Instance* victim, float radius) {
    // Blasts come before the level and hero tests, so they count in the final battle as well. A
    // heavy shot that is only set off returns 0 here, and the other attacks are not tried in that
    // call.
    if (Instance* shot = firstBlastInReach(point, radius)) return takeBlast(shot, victim);
    if (level == kFinalBattleLevel || !dorrelInst) return 0;
    if (isRamming(point, radius)) return takeRam(victim);
    if (!isInGhostWave(point, radius)) return 0;
    linkHit(ghostWaveCodeObj, victim);
    return kDamageGhostWave;
}

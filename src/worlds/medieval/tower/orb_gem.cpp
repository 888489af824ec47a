/*
 * Sets up the orbs and runs them while the camera is near: each glows, shoots at the hero when he
 * is in its field and in plain sight, and loses hits to his weapons. A burst raises
 * dorrelPuzzles.orbGemsDestroyed, which the gem shield compares with its own count of orbs.
 * Setting up an orb puts that tally back to zero. In a tower already won, an orb gets del_inst as
 * its code and goes away.
 */
#include "worlds/medieval/tower/orb_gem.h"

#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/model_pool.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/burst_fade.h"
#include "worlds/medieval/tower/orb_bullet.h"

namespace {

constexpr RwV3d kTowerCentre{1.7833f, 0.0f, -8.6388f};
constexpr float kAwakeRange = 5.0f;
constexpr float kBulletSpeed = 0.03f;
constexpr int kTwinkles = 5;

struct OrbGem {
    RwV3d towerDir;           // outward from the tower
    float fieldLimit = 0.0f;  // the cosine of the widest angle from that at which it fires
    int orbHits = 6;
    int iconModel = kNoType;
    int fireTimer = 0;
    int glowLevel = 120;
    int glowStep = 4;
};

// Some places on the ring see further round the tower than the rest.
float fieldLimitFor(const RwV3d& towerDir) {
    // The bearing's distance from 30 degrees, in steps of 30. Toward +x the bearing is 90, so
    // place is 2, the remainder is 0.95 and the limit is -0.7, about 134 degrees to either side.
    // At a bearing of 30, place is 0 and the limit is -0.3, about 107 degrees.
    const float place = std::fabs(game::atan2f(towerDir.x, towerDir.z) - 0.523599f) / 0.523599f;
    return std::fmod(place, 1.0471976f) > 0.5235988f ? -0.7f : -0.3f;
}

void shine(Instance* self, OrbGem& orb) {
    orb.glowLevel += orb.glowStep;
    // The level oversteps once before it turns, so it swings between 116 and 224, and the step
    // after a turn is back inside the limits.
    if (orb.glowLevel < 120 || orb.glowLevel > 220) orb.glowStep = -orb.glowStep;
    self->particles[0].rgba.alpha = toByte(orb.glowLevel);

    // Skips the first sprite, the glow, which initOrbGem has to add before the twinkles.
    for (Particle& twinkle : liveParticles(self).subspan(1)) {
        fadesOut(twinkle, 5);
        if (twinkle.rgba.alpha >= 100) continue;
        twinkle.rgba.alpha = toByte(100.0f + 90.0f * randOneNew());
        twinkle.pos = self->pos + randVectorPM() * 0.0075f;
    }
}

void fireIfDue(const Instance* self, OrbGem& orb) {
    if (orb.fireTimer-- >= 0) return;
    // Set before the tests below, so a shot refused for the field, the slope or the view costs
    // another full wait.
    orb.fireTimer = toInt(50.0f + 60.0f * randOneNew());

    const RwV3d toHero = dorrelInst->pos - self->pos;
    const RwV3d aim = unit(toHero);
    // An aim.y of -0.6 is about 37 degrees below the level; a hero at that slope or steeper is not
    // shot at.
    if (dot(unit(horizontal(toHero)), orb.towerDir) <= orb.fieldLimit || aim.y <= -0.6f) return;
    if (line_check(dorrelInst->pos, self->pos)) return;

    init_SoundFXCount(kBankSounds, self->pos, kSoundOrbGemShot, kPositional, 60, 3.0f, 1.0f);
    createOrbBullet(self->pos, aim * kBulletSpeed, sprites[kSpriteTwinkle], kOpaqueWhite, 0.15f);
}

void burst(Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundOrbGemBreak, kPositional, 47, 3.0f, 10.0f);
    if (++dorrelPuzzles.orbGemsDestroyed >= kOrbGemsGoal) questNum = kPhaseNoQuest;
    createExplosionCloud(self->pos, 9, 0.03f);
    initBurstFade(self->pos, 255, -4, {255, 200, 0, 255}, 0.2f, 1.02f, 3.0f);
    initBurstFade(self->pos, 255, -3, {255, 0, 0, 255}, 0.3f, 1.03f, 2.0f);
    del_inst(self);
}

}  // namespace

void initOrbGem(Instance* self) {
    if (isQuestDone(kQuestTower)) {
        self->code = del_inst;
        return;
    }
    dorrelPuzzles.orbGemsDestroyed = 0;
    self->code = orbCode;
    self->flags |= kFlagHomingTarget | kFlagSleepsWhenFar;

    auto& orb = record<OrbGem>(self);
    orb.iconModel = g_objTOC_findIndexForName("icon");
    // A random first wait spreads out the orbs' opening shots.
    orb.fireTimer = toInt(60.0f * randOneNew());
    orb.towerDir = unit(horizontal(self->pos) - kTowerCentre);
    orb.fieldLimit = fieldLimitFor(orb.towerDir);

    if (!givePoolToModel(self, fastsprites_drawcode, 1 + kTwinkles)) return;
    addSprite(self, self->pos, 0.2f, sprites[kSpriteSpark], {0, 0, 128, 240});
    for (int i = 0; i < kTwinkles; ++i) addSprite(self, self->pos, 0.1f, sprites[kSpriteSpark], kOpaqueWhite);
    setAtomicFlags(self, kAtomicRender);
}

void orbCode(Instance* self) {
    if (self->camDist > kAwakeRange) return;
    auto& orb = record<OrbGem>(self);
    questNum = kPhaseFirstQuest;
    shine(self, orb);
    fireIfDue(self, orb);

    if (!self->visible) return;
    orb.orbHits -= hitByDorrelWeapons(self->pos, self, self->radius);
    // Comes last, since burst deletes the orb.
    if (orb.orbHits <= 0) burst(self);
}

/*
 * Runs the gem from set-up to bursting. Each frame mainGemCode colours it from its clock, lets it
 * charge and shoot, and then tests it for hits, which count once the shield's code has set
 * shieldGone. When gemHits runs out the gem shatters, sets gemGone, clears away the gargoyles and
 * the wizards not bound to the heart, and deletes itself. dffSetup_mainGem has to come before any
 * shattering, which throws the models it loads.
 */
#include "worlds/medieval/tower/main_gem.h"

#include "enemies/gargoyle/gargoyle.h"
#include "enemies/wizard.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/shatter.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/burst_fade.h"
#include "worlds/medieval/tower/shrink_fade.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr float kAwakeRange = 5.0f;
constexpr RwRGBA kHitFlash{220, 255, 0, 255};

std::array<int, 5> pieceModels() { return {GEMPIECE1, GEMPIECE2, GEMPIECE3, GEMPIECE4, GEMPIECE5}; }

// Green shows the charge, and red the last hit.
void updateTint(Instance* self, const MainGem& gem) {
    // The clock is reset in the call that takes it past the interval, so the ratio stays within 0
    // to 1: 1.5 of 3 seconds gives a green of about 127.
    self->tint.green = toByte(255.0f * gem.fireClock / gem.fireInterval);
    // From 255 this takes 34 frames and comes to rest at 119. The starting 64 is left as it is.
    if (self->alpha > 120) self->alpha -= 4;
    if (self->tint.red > 3) self->tint.red -= 4;
}

void charge(Instance* self, MainGem& gem) {
    // Heard once for each charge, and ahead of the range test, so it can sound while the hero is
    // still far off.
    if (gem.fireClock == 0.0f && gem.chargeSoundDue) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundGemBuildUp, kPositional, 73, 2.0f, 2.0f);
        gem.chargeSoundDue = false;
    }
    const RwV3d toHero = dorrelInst->pos - self->pos;
    // Out of range the clock stops but keeps its value, so the charge goes on from there when he
    // returns.
    if (lengthSquared(toHero) >= square(kAwakeRange)) return;
    gem.fireClock += secondsPassed;
    if (gem.fireClock <= gem.fireInterval) return;

    // The tower has a window to each quarter, and the ball leaves by the nearest.
    const RwV3d window = std::fabs(toHero.x) > std::fabs(toHero.z) ? kAxisX * toHero.x : kAxisZ * toHero.z;
    shootGreenFireball(self->pos, window, dorrelInst, 0.2f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundGemBall, kPositional, 123, 2.0f, 2.0f);
    gem.chargeSoundDue = true;
    gem.fireClock = 0.0f;
    // Lasts one frame, as updateTint next takes green from the emptied clock.
    self->tint.green = 255;
    self->alpha = 255;
}

void flashAtAttacker(Instance* self) {
    const RwV3d where = (self->hitLink ? self->hitLink : self)->pos;
    initBurstFade(where, 255, -4, kHitFlash, 0.15f, 1.015f, 3.0f);
    initBurstFade(where, 255, -4, kHitFlash, 0.2f, 1.02f, 2.0f);
    self->alpha = 255;
    self->tint.red = 255;
}

// Wizards bound to the heart are kept and made targets. Those still waiting under wizardSpawn
// match neither code and are passed over, so the flag stays off them until they wake.
void dismissTheGarrison() {
    for (Instance* other : listedObjects()) {
        if (other->code == wizardCode || other->code == shrinkFadeRespawn) {
            auto& wizard = record<Wizard>(other);
            if (wizard.heartBound) {
                other->flags |= kFlagHomingTarget;
            } else {
                wizard.hitPoints = 0;
                del_inst(other);
            }
        } else if (other->code == gargoyleCode) {
            del_inst(other);
        }
    }
}

void destroy(Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCrystalShatter, kPositional, 93, 3.0f, 10.0f);
    gemGone = true;
    createExplosionCloud(self->pos, 20, 0.09f);
    // Needs the gem's position, so it comes before del_inst.
    shatterGem(self);
    dismissTheGarrison();
    del_inst(self);
}

}  // namespace

void dffSetup_mainGem() {
    for (const int piece : pieceModels()) g_objTOC_loadDffByIndex(piece);
}

void initMainGem(Instance* self) {
    shieldGone = gemGone = false;
    setAtomicFlags(self, kAtomicCollisionTest);
    self->renderMode = RenderMode::Additive;
    self->alpha = 64;
    self->code = mainGemCode;

    // In a tower that has been won it bursts on its first frame, and takes the wizards and gargoyles with it.
    auto& gem = record<MainGem>(self);
    if (isQuestDone(kQuestTower)) {
        gem.gemHits = 0;
        self->hitLink = self;
    }
}

void mainGemCode(Instance* self) {
    if (!dorrelInst) return;
    auto& gem = record<MainGem>(self);
    updateTint(self, gem);
    charge(self, gem);
    // A gem with no hits left goes on at any distance, since it still has to burst.
    if (self->camDist > kAwakeRange && gem.gemHits > 0) return;

    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    // The second half lets a gem that starts with 0 hits burst although initMainGem has cleared
    // shieldGone. While the shield stands, damage is dropped.
    if ((damage > 0 && shieldGone) || gem.gemHits <= 0) {
        flashAtAttacker(self);
        gem.gemHits -= damage;
        if (gem.gemHits <= 0) return destroy(self);
    }
    self->angY += gem.spinRate;
    if (self->visible) posRotObjectScale(self);
}

void shatterGem(Instance* self) {
    const auto pieces = pieceModels();
    for (int i = 0; i < 8; ++i) {
        // Scales a byte to an index from 0 to 4: 51 gives 255 / 256 = 0, 52 gives 260 / 256 = 1,
        // and 255 gives 1275 / 256 = 4.
        const int piece = pieces[(randInt() & 0xFF) * pieces.size() / 256];
        const int count = 1 + (randInt() & 1);
        explodeAtomics(self->pos, count | kPiecesTranslucent, piece, 10, 0.4f, 0.07f, 0.04f, 5.0f, 0.00026666667f);
    }
    initBurstFade(self->pos, 255, -4, {255, 255, 0, 255}, 0.5f, 1.02f, 3.0f);
    initBurstFade(self->pos, 255, -3, {255, 200, 0, 255}, 0.7f, 1.03f, 2.0f);
    initBurstFade(self->pos, 255, -3, {255, 0, 0, 255}, 1.0f, 1.04f, 1.0f);
}

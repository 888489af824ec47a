/*
 * Runs breakable objects that can be shattered and rebuilt again and again. Shots lower the hit
 * points, and an object without any left shatters, hides its model and dooms its neighbours after
 * a short delay, so a break spreads along a row. The instance itself stays alive throughout, which
 * lets the same code rebuild it later.
 */
#include "fx/objects/rebreakable.h"

#include "frame/maths.h"
#include "fx/bursts/explosion_cloud.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr float kPuffSize = 0.02f;
constexpr float kActiveDistance = 5.0f;
constexpr float kChainRadii = 2.1f;
constexpr int kChainDelay = 5;

void puff(const Instance* self, float size) {
    createExplosionCloud3(self->pos, 16, sprites[kSpriteTwinkle], {255, 255, 255, 128}, size);
}

void rebuild(Instance* self, Rebreakable& object) {
    object.hitPoints = object.fullHitPoints;
    object.breakDelay = 0;
    object.standing = true;
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
}

// The reach is 2.1 radii: with a radius of 0.1, objects less than 0.21 away are caught. The object
// finds itself too, which does no harm because it is no longer standing and rebuild resets both
// fields.
void breakNeighbours(const Instance* self) {
    for (Instance* other : listedObjects()) {
        if (other->code != rebreakableObj_code) continue;
        if (!(distanceSquared(other->pos, self->pos) < square(kChainRadii * self->radius))) continue;
        auto& neighbour = record<Rebreakable>(other);
        neighbour.hitPoints = 0;
        neighbour.breakDelay = kChainDelay;
    }
}

void shatter(Instance* self, Rebreakable& object) {
    if (object.breakCounter) ++*object.breakCounter;
    setAtomicFlags(self, 0);
    object.standing = false;
    puff(self, kPuffSize);
    init_SoundFXDelay(kBankSounds, kSoundBottleBreak, self->pos, 47, 5, 7.0f, 100.0f);
    breakNeighbours(self);
}

}  // namespace

void instSetup_rebreakableObj(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    record<Rebreakable>(self) = {};
    self->code = rebreakableObj_code;
    // rebreakableObj_code relies on `visible` to rebuild out of sight.
    self->flags |= kFlagVisibilityTested;
}

void rebreakableObj_code(Instance* self) {
    auto& object = record<Rebreakable>(self);
    // In the gallery an unseen object is not rebuilt here but waits for kLvl06RestoreBottles.
    if (!self->visible && !(g_lvl06_flags & kLvl06InGallery)) {
        if (object.hitPoints <= 0) rebuild(self, object);
        return;
    }
    if (!object.standing && (g_lvl06_flags & kLvl06RestoreBottles)) {
        rebuild(self, object);
        puff(self, 0.5f * kPuffSize);
    }
    if (!object.standing || self->camDist > kActiveDistance) return;

    // Bursts and the ghost wave would clear a whole shelf at once, so they break nothing.
    if (const int damage = hitByDorrelWeapons(self->pos, self, self->radius); damage != 0) {
        if (damage < kDamageChargedShot) object.hitPoints -= damage;
        // Any hit ends the wait, so a neighbour already doomed shatters in this same call.
        object.breakDelay = 0;
    }
    // A delay of 5 is counted down over five calls, and the sixth shatters the object.
    if (object.breakDelay > 0) {
        --object.breakDelay;
    } else if (object.hitPoints <= 0) {
        shatter(self, object);
    }
}

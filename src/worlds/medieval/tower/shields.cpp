/*
 * Raises the two shields and takes them down. Both turn spirit shots aside and flash when touched,
 * then hand over to shrinkFade once their condition is met: the gem's when the destroyed orbs
 * reach the number it counted, the heart's when deadWiz reaches kHeartGuardians. The fall of the
 * first sets shieldGone, which lets the gem be hurt. The heart's shield picks its guardians on its
 * first frame, and wizardSpawn wakes them when glassGone is set.
 */
#include "worlds/medieval/tower/shields.h"

#include "enemies/wizard.h"
#include "frontend/quest_progress.h"
#include "fx/shots/spirit_blast.h"
#include "hero/damage.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/power_bar.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/tower/main_gem.h"
#include "worlds/medieval/tower/orb_gem.h"
#include "worlds/medieval/tower/shrink_fade.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr int kRestingAlpha = 64;

struct GemShield {
    int orbTotal = -1;
};

struct HeartShield {
    bool firstFrame = true;
};

void raise(Instance* self, InstanceCode code, int red, int green, int blue) {
    setAtomicFlags(self, kAtomicCollisionTest);
    self->code = code;
    self->renderMode = RenderMode::Additive;
    self->alpha = kRestingAlpha;
    colour_object(self, red, green, blue);
}

// A shot that comes near is given one bounce, which it spends on the shield.
void deflectShot(Instance* self, float reach, float touchRadius) {
    Instance* shot = hitSpiritBlastSphere(self, self->radius + reach);
    if (!shot) return;
    shot->hitLink = self->hitLink = nullptr;
    // Leaves out shots at or under the shield's lower edge: with pos.y at 2 and bboxMin.y at -0.5,
    // those at 1.5 or lower.
    if (shot->pos.y <= self->pos.y + self->bboxMin.y) return;

    auto& blast = record<SpiritBlast>(shot);
    blast.shotType |= kShotBounceBit;
    blast.bouncesLeft = 1;
    if (collideAtomObj(self, shot->pos, touchRadius)) self->alpha = 255;
}

void fadeFlash(Instance* self) {
    // From 255 this takes 24 frames and stops at 63.
    if (self->alpha > kRestingAlpha) self->alpha -= 8;
}

Instance* placeFixture(std::string_view model, const RwV3d& pos, unsigned atomicFlags) {
    Instance* fixture = instanceAt(init_inst(pos, g_objTOC_loadDffByName(model), InstanceKind::Model, nullptr));
    if (!fixture) return nullptr;
    fixture->flags |= kFlagNotUpdated;
    setAtomicFlags(fixture, atomicFlags);
    return fixture;
}

void dropGemShield(Instance* self) {
    // Replacing the code means that the fall happens once.
    self->code = shrinkFade;
    shieldGone = true;
    // One model is only drawn and the other only collided with, at nearly the same spot.
    if (Instance* interior = placeFixture("wizint", {1.785f, -1.02f, -8.682f}, kAtomicRender)) lightMeOff(interior);
    placeFixture("wizintcl", {1.784f, -1.02f, -8.689f}, kAtomicCollisionTest);

    if (Instance* gem = instanceAt(getFirstInstanceWithCode(mainGemCode))) {
        gem->flags |= kFlagHomingTarget;
        initPowerBar(gem, &record<MainGem>(gem).gemHits, 0, 0.0f, 1.4f);
    }
    init_SoundFXCount(kBankSounds, self->pos, kSoundShieldDown, kPositional, 85, 2.0f, 10.0f);
}

void appointGuardian(const Instance* self) {
    Instance* wizard = instanceAt(getNearestInstance(self, wizardCode));
    if (!wizard) return;
    // The new code also takes him out of the next search for wizardCode, so the second call finds
    // a different wizard.
    wizard->code = wizardSpawn;
    // Keeps him from being deleted with the other wizards when the main gem bursts.
    record<Wizard>(wizard).heartBound = true;
    wizard->renderMode = RenderMode::World;
    wizard->flags &= ~kFlagHomingTarget;
}

}  // namespace

void initGemShield(Instance* self) {
    shieldGone = isQuestDone(kQuestTower);
    if (shieldGone) {
        self->code = del_inst;
        return;
    }
    raise(self, gemShieldCode, 150, 120, 80);
    dorrelPuzzles.orbGemsDestroyed = 0;
    // Widens the search in deflectShot, which starts from this radius.
    self->radius += 1.4f;
}

void gemShieldCode(Instance* self) {
    int& orbTotal = record<GemShield>(self).orbTotal;
    // Counted here and not in initGemShield, so that orbs set up after the shield are included.
    // With none found the total is 0, and the shield falls in the same call.
    if (orbTotal <= 0) orbTotal = getNumInstCode(orbCode);
    if (dorrelPuzzles.orbGemsDestroyed >= orbTotal) return dropGemShield(self);

    if (self->camDist < 7.0f) deflectShot(self, 0.14f, 0.08f);
    fadeFlash(self);
}

void initHeartShield(Instance* self) {
    if (isQuestDone(kQuestTower)) {
        self->code = del_inst;
        return;
    }
    deadWiz = 0;
    gotHeart = false;
    heartPos = self->pos;
    raise(self, heartShieldCode, 150, 80, 80);
}

void heartShieldCode(Instance* self) {
    if (bool& firstFrame = record<HeartShield>(self).firstFrame) {
        firstFrame = false;
        for (int i = 0; i < kHeartGuardians; ++i) appointGuardian(self);
    }
    if (self->camDist < 3.0f) deflectShot(self, 0.08f, 0.06f);
    if (deadWiz >= kHeartGuardians) {
        self->code = shrinkFade;
    } else {
        fadeFlash(self);
    }
}

void wizardSpawn(Instance* wizard) {
    if (!glassGone) return;
    wizard->code = wizardCode;
    wizard->renderMode = RenderMode::Blended;
    wizard->flags |= kFlagHomingTarget;
}

/*
 * Holds a robot key inside a shield until no raygun guards it. initKeyShield() takes the nearest
 * key of the right name and leaves it without code. Rayguns count themselves in and out of
 * shieldGuards, and when that is below 1, keyShieldCode() gives the key its code and fades the
 * shield away.
 */
#include "worlds/factory/refinery/key_shield.h"

#include "frontend/quest_progress.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kShieldAlpha = 64;
constexpr int kFadeFrames = 120;

// By KeyColour. Most shields load another's key; between them, all five are loaded.
constexpr std::string_view kKeyBound[] = {"LKey2", "LKey1", "AKey1", "AKey2", "HKey"};
constexpr std::string_view kKeyLoaded[] = {"AKey1", "AKey2", "LKey1", "LKey2", "HKey"};

void lockIn(Instance* key, const Instance* shield, KeyColour colour) {
    // Without code the key just stands there until release(). After the quest its code is
    // del_inst, so it removes itself.
    key->code = isQuestDone(kQuestRobotKeys) ? del_inst : nullptr;
    record<RobotKey>(key) = {.keyColour = colour};
    setAtomicFlags(key, kAtomicRender);
    key->pos = shield->pos;
    posRotObject(key);
}

void release(const Instance* self, KeyShield& shield) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundKeyShieldDown, kPositional, 85, 4.0f, 25.0f);
    // Leaving -1 also keeps release() from running twice.
    shield.shieldFade = kFadeFrames;
    if (shield.shieldKey) shield.shieldKey->code = robotKeyCode;
}

void swell(Instance* self, KeyShield& shield) {
    --shield.shieldFade;
    // Multiplied before it is divided, to keep the whole-number steps: 64 * 60 / 120 is 32
    // halfway. Over the 120 frames the scale grows about 3.3 times.
    self->alpha = kShieldAlpha * shield.shieldFade / kFadeFrames;
    self->scale *= 1.01f;
    posRotObjectScale(self);
}

}  // namespace

void dffSetup_keyShield(KeyColour colour) { g_objTOC_loadDffByName(kKeyLoaded[static_cast<int>(colour)]); }

void initKeyShield(int slot, KeyColour colour) {
    Instance* self = &inst[slot];
    self->code = isQuestDone(kQuestRobotKeys) ? del_inst : keyShieldCode;
    setAtomicFlags(self, kAtomicCollisionTest);
    self->renderMode = RenderMode::Additive;
    self->alpha = kShieldAlpha;

    Instance* key = instanceAt(getClosestInstanceByName(kKeyBound[static_cast<int>(colour)], self->pos));
    if (key) lockIn(key, self, colour);
    record<KeyShield>(self) = {.shieldColour = colour, .shieldKey = key};
    // The rayguns lead their aim by this count, so they start out with no lead.
    numRobotKeysCollected = 0;
}

void keyShieldCode(Instance* self) {
    auto& shield = record<KeyShield>(self);
    if (shield.shieldKey) shield.shieldKey->pos = self->pos;
    // The guards are still 0 in the first step, and without this pause the shield could drop
    // before its rayguns have reported. One that gets no raygun drops in the second step.
    if (!shield.shieldStarted) {
        shield.shieldStarted = true;
        return;
    }
    if (shield.shieldGuards < 1 && shield.shieldFade == -1) release(self, shield);
    if (shield.shieldFade > 0) swell(self, shield);
    // Reached in the same step as the last swell. A standing shield is at -1, so it isn't deleted
    // here.
    if (shield.shieldFade == 0) del_inst(self);
}

/*
 * Runs a treasure chest from locked to gone: the lock is shot off, the hero's touch opens it, the
 * lid swings back, the gems come out one by one, and the chest fades. chestCode tests these stages
 * in order on each frame, so one can lead into the next at once. The lock and lid are separate
 * instances, placed by the chest for as long as it refers to them.
 */
#include "worlds/medieval/chest.h"

#include <cmath>
#include <numbers>

#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/hints.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/save/save_record.h"
#include "fx/pickups/gems.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/measure.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kActiveRange = 3.5f;
constexpr float kHalfDepth = 0.039f;
constexpr float kRimHeight = 0.03f;
constexpr float kLidUpright = -90.0f;
constexpr float kLidSwing = 130.0f;
constexpr int kFramesPerGem = 20;
constexpr int kFadeStep = 5;

struct Fittings {
    std::string_view lock;
    std::string_view lid;
};

// By ChestType.
constexpr Fittings kFittings[] = {
    {"locka1", "lida1"}, {"lockb1", "lidb1"}, {"lockc1", "lidc1"}, {"clockdk", "cliddk"}, {"clocklt", "clidlt"},
};

struct Chest {
    InstanceRef lid;
    InstanceRef lock;  // until it is shot off
    bool opened = false;
    bool fullyOpen = false;
    int spitState = 0;  // counts the frames to the next gem; 0 before the first and after the last
    int chestNumber = kUnnumberedChest;
    bool clickPending = true;
};

// Guards the index into the chestOpened tables. A chest that fails this test still opens and pays
// out, but is not recorded.
bool isRemembered(int chestNumber) { return hasStats(level) && chestNumber >= 0 && chestNumber < kChestsPerLevel; }

void drawBlended(Instance* part, unsigned atomicFlags) {
    setAtomicFlags(part, atomicFlags);
    part->renderMode = RenderMode::Blended;
    part->alpha = 255;
}

Instance* addFitting(const Instance* self, std::string_view name, float forward) {
    Instance* part = instanceAt(scriptExe_makeInstanceFromName(name));
    // A chest whose lock could not be made counts as unlocked, and one without a lid skips the
    // swing.
    if (!part) return nullptr;
    const RwMatrix axes = self->frame ? self->frame->matrix : RwMatrix{};
    drawBlended(part, kAtomicCollisionTest);
    // The offsets follow the chest's own axes, so the fittings stay in place when it is turned:
    // the lock 0.039 to the front, the lid as far to the back, both 0.03 up.
    part->pos = self->pos + axes.at * forward + axes.up * kRimHeight;
    part->angX = self->angX;
    part->angY = self->angY;
    part->angZ = self->angZ;
    part->scale = self->scale;
    posRotObject(part);
    return part;
}

void explainOnce(const Instance* self) {
    if (self->camDist >= 0.4f || (dorrelStats.hintsSeen & kHintSeenChest)) return;
    dorrelStats.hintsSeen |= kHintSeenChest;
    createInfoSphere(kInfoChest, self->pos);
}

void guardLock(Chest& chest) {
    Instance* lock = chest.lock;
    if (hitByDorrelWeapons(lock->pos, lock, 0.1f) == 0) return;
    lock->renderMode = RenderMode::Blended;
    lock->alpha = 255;
    lock->code = bounceDestroyCode;
    lock->motion.velocity.y = 0.05f;
    // The lock now moves by bounceDestroyCode, so the chest must stop placing it. An empty
    // reference is also what lets openAtTouch run.
    chest.lock = {};
    ++heroRecord().locksShot;
}

void openAtTouch(Instance* self, Chest& chest) {
    if (objRange(self, dorrelInst) >= kHeroCollisionRadius + 2.0f * self->radius) return;
    // The whole value is credited here, before spitGem begins to lower the counts.
    addToGemCounts(record<ChestGems>(self).value());
    init_SoundFXCount(kBankSounds, self->pos, kSoundChestOpen, kPositional, 71, 1.0f, 1.0f);
    if (isRemembered(chest.chestNumber)) dorrelStats.chestOpened[level][chest.chestNumber] = kMarkTaken;
    chest.opened = true;
}

void swingLid(Instance* self, Chest& chest) {
    Instance* lid = chest.lid;
    // spill takes a state of 0 to mean that the gems are gone, so it has to be 1 before the chest
    // is fully open. The lid passes upright at -90 before it stops beyond -130, which ensures
    // this.
    if ((!lid || lid->angX < kLidUpright) && chest.spitState == 0) chest.spitState = 1;
    if (lid && lid->angX >= -kLidSwing) {
        // The lid starts and ends slowly: 0.5 degrees a frame at 0 and at -130, and 5.5 half way,
        // at -65. Without the constant 0.5 it would never leave 0.
        lid->angX -= 0.5f + 5.0f * square(std::sin(std::numbers::pi_v<float> * std::fabs(lid->angX) / kLidSwing));
        return;
    }
    chest.fullyOpen = true;
    GEMS_COUNTER_FLAG = true;
    gems_display_timer = 180;
    if (lid) drawBlended(lid, 0);
    drawBlended(self, 0);
}

// Every colour that is left draws a lot, and the highest goes. False when the chest is empty.
bool spitGem(Instance* self) {
    auto& gems = record<ChestGems>(self);
    int* winner = nullptr;
    // Starts below zero so that even a lot of 0 can win. Lots of 0.3, 0.7 and 0.5 give the second
    // colour. The number of gems left in a colour does not alter its chances.
    float highest = -1.0f;
    for (int* count : {&gems.yellowGems, &gems.redGems, &gems.blueGems, &gems.greenGems}) {
        if (*count <= 0) continue;
        const float lot = randOneNew();
        if (lot <= highest) continue;
        highest = lot;
        winner = count;
    }
    if (!winner) return false;
    --*winner;
    createGemSplash(self, winner == &gems.greenGems, winner == &gems.blueGems, winner == &gems.redGems,
                    winner == &gems.yellowGems);
    return true;
}

// A gem comes on every 20th frame. With one of each colour they leave on frames 20, 40, 60 and 80,
// and on frame 100 spitGem finds nothing, which sets the state to 0 and starts the fade on the
// next frame.
void spill(Instance* self, Chest& chest) {
    if (chest.spitState == 0) {
        if (chest.lid) fadeDelCode(chest.lid, kFadeStep);
        return fadeDelCode(self, kFadeStep);
    }
    if (chest.clickPending) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundChestGems, kPositional, 139, 1.0f, 1.0f);
        chest.clickPending = false;
    }
    if (chest.spitState < kFramesPerGem) {
        ++chest.spitState;
    } else {
        chest.spitState = spitGem(self) ? 1 : 0;
    }
}

}  // namespace

void setupInstChest(int slot, ChestType chestType, int chestNumber) {
    const Fittings& fittings = kFittings[static_cast<int>(chestType)];
    g_objTOC_loadDffByName(fittings.lock);
    g_objTOC_loadDffByName(fittings.lid);
    Instance* self = instanceAt(slot);
    if (!self) return;

    self->code = chestCode;
    drawBlended(self, kAtomicCollisionTest);
    self->tint = {255, 255, 255, 0};
    // This must come before the fittings are added, because they copy the chest's position.
    floorCode(self);
    self->sound3d = kNoChannel;
    record<ChestGems>(self) = {1, 1, 1, 1};

    auto& chest = record<Chest>(self);
    chest.chestNumber = chestNumber;
    chest.lock = addFitting(self, fittings.lock, kHalfDepth);
    chest.lid = addFitting(self, fittings.lid, -kHalfDepth);
}

void chestCode(Instance* self) {
    // Out of range, each stage halts where it is and goes on when the camera returns.
    if (self->camDist > kActiveRange || !dorrelInst) return;
    auto& chest = record<Chest>(self);
    explainOnce(self);
    if (chest.lock) guardLock(chest);
    if (!chest.lock && !chest.opened) openAtTouch(self, chest);
    if (chest.opened && !chest.fullyOpen) swingLid(self, chest);
    if (chest.fullyOpen) spill(self, chest);

    if (chest.lock) posRotObject(chest.lock);
    if (chest.lid) posRotObject(chest.lid);
    posRotObject(self);
}

// Reads the save record, whereas openAtTouch marks dorrelStats.
bool wasChestEmptied(int chestNumber) {
    return isRemembered(chestNumber) && dorrelSaveData.chestOpened[level][chestNumber] == kMarkTaken;
}

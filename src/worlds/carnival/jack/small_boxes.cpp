/*
 * Takes the crank boxes from hidden to burst. findSmallBoxes pairs boxes with cranks and hides
 * both, armSmallBoxNear marks a box as armed, and runSmallBox then shows it, waits for a shot,
 * spins the crank and blows both up. The stage is kept in the SmallBox record, which
 * findSmallBoxes resets, so arming has to come after it.
 */
#include "worlds/carnival/jack/small_boxes.h"

#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/effect_steps.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/jack/scene.h"

namespace {

constexpr float kCrankRange = 0.5f;
constexpr int kSpinFrames = 120;
constexpr float kSpinStep = 12.0f;

struct SmallBox {
    InstanceRef crank;
    bool armed = false;
    int spinCountdown = 0;
};

// Takes the first match in array order, which need not be the nearest. A box at exactly the range
// does not count.
Instance* firstNear(const SmallBoxes& boxes, const RwV3d& point, float range) {
    for (Instance* box : boxes) {
        if (box && vecRange(box->pos, point) < range) return box;
    }
    return nullptr;
}

void burst(Instance* box, Instance* crank) {
    createExplosionCloud(box->pos, 8, 0.03f);
    createSpriteDebris(box->pos, sprites[kSpriteWoodChunk1], 2, 10, true, 0.1f, 0.02f, 10.0f);
    createSpriteDebris(box->pos, sprites[kSpriteWoodChunk2], 2, 10, true, 0.05f, 0.02f, 10.0f);
    init_SoundFXCount(kBankSounds, box->pos, kSoundBurst, kPositional, 79, 3.0f, 2.0f);
    del_inst(box);
    del_inst(crank);
}

}  // namespace

SmallBoxes findSmallBoxes() {
    const SmallBoxes boxes = findObjectsOfType<kSmallJackBoxes>("smcrankb");
    for (Instance* box : boxes) {
        if (!box) continue;
        record<SmallBox>(box) = {};
        setAtomicFlags(box, 0);
    }
    for (Instance* crank : findObjectsOfType<kSmallJackBoxes>("smcrank")) {
        if (!crank) continue;
        setAtomicFlags(crank, 0);
        // A box that gets no crank here stays hidden even when armed, since runSmallBox does
        // nothing without one.
        if (Instance* box = firstNear(boxes, crank->pos, kCrankRange)) record<SmallBox>(box).crank = crank;
    }
    return boxes;
}

void armSmallBoxNear(const RwV3d& point, float range) {
    Instance* box = firstNear(findObjectsOfType<kSmallJackBoxes>("smcrankb"), point, range);
    if (box) record<SmallBox>(box).armed = true;
}

bool runSmallBox(Instance* box) {
    auto* state = findRecord<SmallBox>(box);
    if (!state || !state->armed || !state->crank) return false;
    Instance* crank = state->crank;
    setAtomicFlags(box, kAtomicRender | kAtomicCollisionTest);
    setAtomicFlags(crank, kAtomicRender | kAtomicCollisionTest);

    // Shots are not looked at during the spin, so a box reports its hit once.
    if (state->spinCountdown > 0) {
        crank->angX += kSpinStep;
        posRotObject(crank);
        // The countdown starts at 120, so the crank has turned by 120 * 12 = 1440 when it ends.
        // Both objects are deleted here and must not be used afterwards.
        if (--state->spinCountdown == 0) burst(box, crank);
        return false;
    }
    if (hitByDorrelWeapons(box->pos, box, box->radius) == 0) return false;
    state->spinCountdown = kSpinFrames;
    init_SoundFXCount(kBankSounds, box->pos, kSoundJackCrankHit, kPositional, 61, 3.0f, 1.0f);
    return true;
}

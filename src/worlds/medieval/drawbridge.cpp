/*
 * Holds the bridge upright until the hero has enough of the king's keys, then lowers it once he
 * comes near. The lowering goes on by itself, and the bridge and its two chains always get the
 * same pitch. `dffSetup_drawbridge` loads the chain models that `initDrawbridge` then looks up by
 * name.
 */
#include "worlds/medieval/drawbridge.h"

#include <array>

#include "frame/maths.h"
#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr std::array<std::string_view, 2> kChainNames{"chain0", "chain1"};
constexpr float kSwing = 90.0f;
constexpr float kLoweringRange = 3.5f;

struct Drawbridge {
    float lowerFraction = 0.0f;
    std::array<InstanceRef, 2> chains;
    bool lowering = false;
    bool bridgeLocked = true;
    bool startSoundDue = true;
    bool thudDue = true;
};

// A chain that could not be made is skipped, so the bridge works without it.
void setPitch(Instance* self, const Drawbridge& bridge, float pitch) {
    for (Instance* part : {self, bridge.chains[0].get(), bridge.chains[1].get()}) {
        if (!part) continue;
        part->angX = pitch;
        posRotObject(part);
    }
}

void payOutChains(Instance* self, Drawbridge& bridge) {
    // Steps of 0.01 make the lowering last about 100 frames.
    bridge.lowerFraction += 0.01f;
    if (bridge.startSoundDue) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundDrawbridgeOpen, kPositional, 66, 3.0f, 5.5f);
        bridge.startSoundDue = false;
        bridge.thudDue = true;
    }
    makeSound(self, kSoundDrawbridgeRun, 5.0f, 3.0f, 2.5f);
    if (bridge.lowerFraction < 1.0f) return;

    stopChannel(self->sound3d);
    if (bridge.thudDue) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundDrawbridgeThud, kPositional, 115, 3.0f, 5.5f);
        bridge.thudDue = false;
    }
    // Set to exactly 1, because `lower` compares with 1.0 and the added steps need not hit it.
    // Otherwise the chains would go on running.
    bridge.lowerFraction = 1.0f;
    bridge.lowering = false;
}

void lower(Instance* self, Drawbridge& bridge) {
    // Only ever switched on here, so the bridge keeps coming down even if the hero walks away.
    if (objRange(self, dorrelInst) < kLoweringRange) bridge.lowering = true;
    if (bridge.lowering && bridge.lowerFraction != 1.0f) payOutChains(self, bridge);
    // The eased fraction goes from 0 to 1, which takes the pitch from -90, upright, to 0, lying
    // flat.
    if (bridge.lowering) setPitch(self, bridge, kSwing * easeInOut(bridge.lowerFraction) - kSwing);
}

}  // namespace

void dffSetup_drawbridge() {
    for (const std::string_view name : kChainNames) g_objTOC_loadDffByName(name);
}

void initDrawbridge(int slot) {
    Instance* self = &inst[slot];
    self->code = drawbridgeCode;
    // Marks that no sound is playing yet, before `makeSound` and `stopChannel` use the field.
    self->sound3d = kNoChannel;
    auto& bridge = record<Drawbridge>(self);
    for (std::size_t n = 0; n < kChainNames.size(); ++n) {
        const int type = g_objTOC_findIndexForName(kChainNames[n]);
        bridge.chains[n] = InstanceRef::fromSlot(init_inst(self->pos, type, InstanceKind::Model, nullptr));
        if (bridge.chains[n]) setAtomicFlags(bridge.chains[n], kAtomicRender);
    }
    setPitch(self, bridge, -kSwing);
}

void drawbridgeCode(Instance* self) {
    // The helpers below use the hero without testing for him, so this test must stay ahead of
    // them.
    if (self->camDist > 15.0f || !dorrelInst) return;
    auto& bridge = record<Drawbridge>(self);
    if (dorrelPuzzles.kingKeys >= kKingKeysGoal) bridge.bridgeLocked = false;
    if (!bridge.bridgeLocked) lower(self, bridge);
    pushHeroOutWithin(self, self->radius);  // its own radius, whatever its scale
}

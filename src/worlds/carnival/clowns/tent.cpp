/*
 * Wears a tent down through three models, then gives up what is hidden at its place. tentCode
 * takes hits until the last stage and then runs the clown's code, so the clown depends on the tent
 * object to act. A collapsed tent therefore stays, undrawn, while its clown is alive, and is
 * deleted once he is gone. On the fairground, one that falls before the games are armed leaves a
 * dormant object that later builds a new tent.
 */
#include "worlds/carnival/clowns/tent.h"

#include <array>

#include "frame/level_request.h"
#include "fx/bursts/explosion_cloud.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/activity_block.h"
#include "worlds/carnival/clowns/clown.h"
#include "worlds/carnival/jack/small_boxes.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr int kHitPointsPerStage = 8;
constexpr float kHidingRange = 0.5f;
constexpr unsigned kShown = kAtomicRender | kAtomicCollisionTest;

enum Stage : int { kWhole, kTorn, kSagging, kCollapsed };

// The share of the tent's radius that can be hit at each stage.
constexpr std::array kReach{1.0f, 0.8f, 0.6f};

// stage picks the model on show: the tent's own when whole, damage1 when torn, damage2 when
// sagging.
struct Tent {
    float groundHeight = 0.0f;
    InstanceRef tentClown;
    InstanceRef damage1;
    InstanceRef damage2;
    int tentHitPoints = kHitPointsPerStage;
    int stage = kWhole;
};

void copyAngles(Instance* to, const Instance* from) {
    to->angX = from->angX;
    to->angY = from->angY;
    to->angZ = from->angZ;
}

Instance* createDamageModel(const Instance* tent, std::string_view name) {
    Instance* model = instanceAt(init_inst(tent->pos, g_objTOC_findIndexForName(name), InstanceKind::Model, nullptr));
    if (!model) return nullptr;
    copyAngles(model, tent);
    posRotObject(model);
    lightMeOff(model);
    // Without the render flag it stays undrawn until setStageFlags shows it at its stage.
    setAtomicFlags(model, kAtomicCollisionTest);
    return model;
}

void setStageFlags(Instance* self, const Tent& tent, unsigned flags) {
    // The array covers stages 0 to 2, so this must not be called at kCollapsed. A damage model
    // that could not be made is skipped.
    const std::array<Instance*, kCollapsed> models{self, tent.damage1, tent.damage2};
    if (Instance* model = models[tent.stage]) setAtomicFlags(model, flags);
}

void releaseActivityBlock(Instance* self) {
    if (g_lvl06_flags & kLvl06Armed) {
        const int slot = getNearestInstanceWithInRange(self, lvl06_actBlock_code_pickMeUp, kHidingRange);
        // With no block in range, nothing is moved.
        if (Instance* block = instanceAt(slot)) block->pos = self->pos;
    } else if (Instance* dormant =
                   instanceAt(init_inst(self->pos, kUntyped, InstanceKind::Code, lvl06_dormentTent_code))) {
        dormant->scale = self->scale;
        copyAngles(dormant, self);
    }
}

void collapse(Instance* self, const Tent& tent, const RwV3d& foot) {
    if (level == kJackLevel) armSmallBoxNear(self->pos, kHidingRange);
    if (level == kFairgroundLevel) releaseActivityBlock(self);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 3.0f, 5.0f);
    createExplosionCloud(foot, 32, 0.1f);
    // A clown who is away has no need of the tent, so it goes at once and tentDestroy drops him
    // too. A clown still about keeps it until leave deletes him.
    if (isClownAway(tent.tentClown)) del_inst(self);
}

void takeHits(Instance* self, Tent& tent) {
    const RwV3d foot{self->pos.x, tent.groundHeight, self->pos.z};
    // The target sits at ground height and shrinks with the tent: a radius of 2 counts as 2.0,
    // then 1.6, then 1.2.
    tent.tentHitPoints -= hitByDorrelWeapons(foot, self, self->radius * kReach[tent.stage]);
    if (tent.tentHitPoints > 0) return;

    init_SoundFXCount(kBankSounds, self->pos, kSoundTentCollapse, kPositional, 53, 3.0f, 5.0f);
    // The old model is hidden before the stage moves on, because setStageFlags goes by the current
    // stage.
    setStageFlags(self, tent, 0);
    if (++tent.stage == kCollapsed) {
        collapse(self, tent, foot);
    } else {
        setStageFlags(self, tent, kShown);
        // Spare damage is not carried over: a hit of 5 with 2 points left still gives the next
        // stage its full 8.
        tent.tentHitPoints = kHitPointsPerStage;
    }
}

}  // namespace

void dffSetup_tent() {
    for (const char* name : {"clown", "tentDmg1", "tentDmg2"}) g_objTOC_loadDffByName(name);
}

void instSetup_tent(int slot) {
    Instance* self = &inst[slot];
    if (!self->frame) return;
    self->code = tentCode;
    self->destroyCode = tentDestroy;
    self->flags |= kFlagHomingTarget;
    setAtomicFlags(self, kShown);
    lightMeOff(self);
    // createTentClown reads the tent's facing from its frame, so the placement has to be applied
    // first.
    posRotObject(self);

    auto& tent = record<Tent>(self);
    tent.tentClown = createTentClown(self);
    tent.damage1 = createDamageModel(self, "tentDmg1");
    tent.damage2 = createDamageModel(self, "tentDmg2");
    tent.groundHeight = get_hi(self->pos);
}

void tentCode(Instance* self) {
    auto& tent = record<Tent>(self);
    if (tent.stage != kCollapsed) takeHits(self, tent);
    if (Instance* clown = tent.tentClown) clownCode(clown);
    // clownCode may just have deleted the clown, so the reference is read again.
    if (tent.stage == kCollapsed && !tent.tentClown) del_inst(self);
}

void tentDestroy(Instance* self) {
    auto& tent = record<Tent>(self);
    dropInstance(tent.tentClown);
    dropInstance(tent.damage1);
    dropInstance(tent.damage2);
}

void lvl06_dormentTent_code(Instance* self) {
    if (!(g_lvl06_flags & kLvl06Armed)) return;
    if (Instance* tent = instanceAt(scriptExe_makeInstanceFromName("tent"))) {
        // instSetup_tent takes the ground height, the clown and both damage models from this
        // position, so it must be right before setup runs.
        tent->pos = self->pos;
        tent->scale = self->scale;
        copyAngles(tent, self);
        g_objTOC_setInstDefaults(tent->index);
    }
    del_inst(self);
}

bool hasCollapsed(const Instance* tent) {
    const auto* state = findRecord<Tent>(tent);
    return state && state->stage == kCollapsed;
}

/*
 * Keeps the dome whole until a shot touches it with gemGone already set, then sets glassGone,
 * plays the crash and swaps the dome for six shards. Their models are loaded by dffSetup_mainGlass
 * and looked up by name when the glass breaks. Each shard then runs fallFade on its own until it
 * has faded out.
 */
#include "worlds/medieval/tower/glass_dome.h"

#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/damage.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/tower/tower_state.h"

namespace {

constexpr int kGlassAlpha = 240;
constexpr std::string_view kShardModels[] = {"glasspiece1", "glasspiece2", "glasspiece3",
                                             "glasspiece4", "glasspiece5", "glasspiece6"};

struct Shard {
    float shardPitchSpin = 0.0f;
    float shardRollSpin = 0.0f;
    float shardFall = 0.0f;
    int shardDelay = 0;
    int shardFade = 0;
};

void dropShard(const RwV3d& pos, std::string_view model) {
    Instance* self = instanceAt(init_inst(pos, g_objTOC_findIndexForName(model), InstanceKind::Model, fallFade));
    if (!self) return;
    auto& shard = record<Shard>(self);
    // A wait of 0 to 63 frames, drawn for each shard, so that they don't drop as one.
    shard.shardDelay = randInt() & 63;
    // Alpha falls from 240 by 2 or 3 a frame, so a shard is gone after 120 or 80 frames of
    // falling.
    shard.shardFade = -(2 + (randInt() & 1));
    shard.shardPitchSpin = 0.8f * randOnePMNew();
    shard.shardRollSpin = 0.8f * randOnePMNew();
    self->renderMode = RenderMode::Blended;
    self->alpha = kGlassAlpha;
    setAtomicFlags(self, 0);
}

}  // namespace

void dffSetup_mainGlass() {
    for (const std::string_view model : kShardModels) g_objTOC_loadDffByName(model);
}

void initMainGlass(Instance* self) {
    if (isQuestDone(kQuestTower)) {
        self->code = del_inst;
        return;
    }
    setAtomicFlags(self, kAtomicCollisionTest);
    self->code = gemMainGlass;
    self->renderMode = RenderMode::Blended;
    self->alpha = kGlassAlpha;
    glassGone = false;
}

void gemMainGlass(Instance* self) {
    Instance* blast = self->camDist < 10.0f ? hitSpiritBlastSphere(self, self->radius + 0.1f) : nullptr;
    if (!blast) return;
    // Cleared before the finer tests, so a shot that doesn't break the glass leaves neither of
    // them linked.
    blast->hitLink = self->hitLink = nullptr;
    if (!collideAtomObj(self, blast->pos, 0.05f) || !gemGone) return;

    glassGone = true;
    init_SoundFXCount(kBankSounds, self->pos, kSoundGlassShatter, kPositional, 102, 3.0f, 10.0f);
    for (const std::string_view model : kShardModels) dropShard(self->pos, model);
    del_inst(self);
}

void fallFade(Instance* self) {
    auto& shard = record<Shard>(self);
    // A delay of 5 skips five calls, and a delay of 0 skips none.
    if (shard.shardDelay-- > 0) return;

    shard.shardFall -= 0.00026666667f;
    self->pos += RwV3d{self->vel.x, shard.shardFall, self->vel.z};
    self->angX += shard.shardPitchSpin;
    self->angZ += shard.shardRollSpin;
    self->alpha += shard.shardFade;
    if (self->alpha < 1) return del_inst(self);
    // Falling and fading go on out of view, so a shard still comes to its end there.
    if (self->visible) posRotObject(self);
}

/*
 * Lets the hero ram the rock away piece by piece. rockCode looks for a fast enough hit on an
 * uncovered piece, strike counts and marks it, and on that piece's next call burst replaces it
 * with chips and shards. The shared rockHitThisFrame holds the other pieces off between those two
 * calls. The strike that reaches the goal also starts the cutscene and marks the quest done.
 */
#include "worlds/medieval/sword_rock.h"

#include <cmath>

#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/shatter.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "platform/engine/atomic.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/breakable_wall.h"

namespace {

constexpr float kActiveRange = 2.0f;
constexpr float kBreakingSpeed = 105.0f;
constexpr int kShards = 20;
constexpr float kShardGravity = -0.0004f;
constexpr int kShardHiddenLimit = 15;

struct Shard {
    RwV3d velocity;
    float spin = 0.0f;
    int hiddenFrames = 0;
};

// From a strike until that piece bursts, no other can be struck.
bool rockHitThisFrame = false;

bool isCovered(const SwordRock& rock) {
    for (Instance* other : listedObjects()) {
        // The code is compared first, because the record of an object running other code isn't a
        // SwordRock.
        if (other->code == rockCode && record<SwordRock>(other).layer > rock.layer) return true;
    }
    return false;
}

bool isRammed(Instance* self) {
    return dorrelInst && (dorrelInst->flags & kHeroFlagComet) &&
           std::fabs(heroRecord().localSpeed.z) > kBreakingSpeed && collideAtomDor(self);
}

void freeSword() {
    globalTomAnim_playLabel("watch_the_sword");
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
    dorrelPuzzles.done |= kQuestSword;
}

void strike(Instance* self, SwordRock& rock) {
    rock.struck = rockHitThisFrame = true;
    if (++dorrelPuzzles.swordRockPieces >= kSwordRockPiecesGoal) freeSword();
    // Pushes the hero back from the piece, by a tenth of the level distance between them.
    heroRecord().impulse += horizontal(dorrelInst->pos - self->pos) * 0.1f;
    init_SoundPitch(kBankSounds, self->pos, kSoundStoneSmash, 129, naturalPitch(kBankSounds, kSoundStoneSmash) + 300,
                    1.0f, 1.0f);
}

void throwShard(const Instance* rock) {
    const RwV3d offset = RwV3d{randOneNew() - 0.5f, randOneNew() - 0.5f, randOneNew() - 0.5f} * rock->radius;
    Instance* self = instanceAt(init_inst(rock->pos + offset, rock->tocIndex, InstanceKind::Model, atomExplodeCode));
    if (!self) return;
    auto& shard = record<Shard>(self);
    // Sideways speed has the sign of the offset, so shards fly outwards. With a rock radius of 0.4
    // the offset is at most 0.2 on an axis, which gives up to 0.04 a frame.
    shard.velocity = {0.2f * randOneNew() * offset.x, 0.03f * randOneNew(), 0.2f * randOneNew() * offset.z};
    shard.spin = 20.0f * randOneNew();
    self->flags |= kFlagVisibilityTested;
    self->scale = {0.25f, 0.12f, 0.25f};
    self->radius = 0.05f;
    setAtomicFlags(self, kAtomicRender);
    posRotObjectScale(self);
}

void burst(Instance* self) {
    const int chips = explodeParticle(self->pos, 30, sprites[kSpriteRockChip], 30, 0.01f, 0.5f * self->radius, 0.15f);
    if (Instance* pool = instanceAt(chips)) pool->destBlend = RwBlendFunction::DestColor;
    for (int n = 0; n < kShards; ++n) throwShard(self);
    // Comes after the shards, which take their place, model and spread from this piece.
    del_inst(self);
    rockHitThisFrame = false;
}

}  // namespace

void setupInstRock(int slot, int layer) {
    Instance* self = &inst[slot];
    rockHitThisFrame = false;  // the last visit may have ended between a strike and its burst
    // With the quest done, the piece deletes itself on its first call.
    self->code = isQuestDone(kQuestSword) ? del_inst : rockCode;
    self->flags |= kFlagVisibilityTested;
    record<SwordRock>(self) = {.layer = layer};
    recenter_object(self);
    self->radius = 0.4f;
    self->sound3d = kNoChannel;
    lightMeOff(self);
    if (RpGeometry* geometry = geometryOf(self)) {
        // Worked out afresh before it is widened, so a repeated setup gives 1.5 times the radius
        // and not 2.25.
        geometry->boundingSphere = RpGeometryCalcBoundingSphere(geometry);
        geometry->boundingSphere.radius *= 1.5f;
    }
}

void rockCode(Instance* self) {
    auto& rock = record<SwordRock>(self);
    // Tested before view and range: a struck piece must burst even out of sight, or the others
    // would stay locked.
    if (rock.struck) return burst(self);
    if (!self->visible || self->camDist > kActiveRange || rockHitThisFrame) return;
    if (isRammed(self) && !isCovered(rock)) strike(self, rock);
}

void atomExplodeCode(Instance* self) {
    auto& shard = record<Shard>(self);
    const bool bounced = bounce_sphere(self->pos, shard.velocity, 0.03f, 0.5f);
    shard.velocity.y += kShardGravity;
    self->angX += shard.spin;
    self->angY += shard.spin;
    self->angZ += shard.spin;
    if (bounced) shard.spin *= 0.5f;
    posRotObjectScale(self);

    // Counts hidden frames in a row. One seen frame starts it again, and the sixteenth hidden one
    // deletes the shard.
    shard.hiddenFrames = self->visible ? 0 : shard.hiddenFrames + 1;
    if (shard.hiddenFrames > kShardHiddenLimit) del_inst(self);
}

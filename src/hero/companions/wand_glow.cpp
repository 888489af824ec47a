/*
 * Hangs a particle object on a bone and keeps it there. createWandGlow allocates the object,
 * stores owner, bone and offset in its record and fills in the particles; wandGlowCode reads that
 * record on each run and moves the object. Particle 0 is treated apart from the others, so it has
 * to be added first.
 */
#include "hero/companions/wand_glow.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "script/generic/bone_space.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kParticles = 64;  // the first is the core
constexpr float kCoreSize = 0.08f;
constexpr float kSparkleSize = 0.02f;
constexpr float kSparkleSpread = 0.01f;
constexpr int kFadeStep = 4;
constexpr float kDrawRange = 4.0f;

void updateSparkle(const Instance* glow, Particle& sparkle) {
    if (sparkle.rgba.alpha > kFadeStep) {
        // Alpha falls from 255 to 3 in 63 steps while the size shrinks from 0.02 to about 0.001. A
        // larger shrink or a smaller fade step could take the size below zero before the restart.
        sparkle.pos.y -= 0.0002f;
        sparkle.size -= 0.0003f;
        sparkle.rgba.alpha -= kFadeStep;
    } else {
        sparkle.pos = glow->pos + RwV3dCreateRandPointInSph(kSparkleSpread);
        sparkle.size = kSparkleSize;
        sparkle.rgba.alpha = 255;
    }
}

}  // namespace

int createWandGlow(Instance* owner, RwFrame* bone, const RwV3d* offset, RwRGBA colour) {
    Instance* glow = instanceAt(init_particle_inst(owner->pos, wandGlowCode, fastsprites_drawcode, kParticles));
    if (!glow) return kNoSlot;
    record<WandGlow>(glow) = {owner, bone, offset ? *offset : RwV3d{}};

    add_particle(glow, glow->pos, kCoreSize, 0.0f, sprites[kSpriteCorona], colour);
    for (int i = 1; i < kParticles; ++i) {
        const RwV3d pos = glow->pos + RwV3dCreateRandPointInSph(kSparkleSpread);
        // Random alphas start the sparkles at different points of their fade; with equal ones the
        // whole cloud would restart at once.
        colour.alpha = toByte(255.0f * randOneNew());
        add_particle(glow, pos, kSparkleSize, 0.0f, sprites[kSpriteCorona], colour);
    }
    return glow->index;
}

void wandGlowCode(Instance* glow) {
    const auto& state = record<WandGlow>(glow);
    if (!state.glowOwner) {
        del_inst(glow);
        return;
    }
    glow->pos = bonePoint(state.glowOwner, state.glowBone, state.glowOffset);
    Particle& core = glow->particles[0];
    core.pos = glow->pos;
    core.size = kCoreSize + 0.01f * randOneNew();
    // The position and the core are kept up to date even while the glow is not visible.
    if (!glow->visible) return;

    const bool near = glow->camDist <= kDrawRange;
    glow->drawCode = near ? fastsprites_drawcode : nullptr;
    if (!near) return;
    for (Particle& sparkle : liveParticles(glow).subspan(1)) updateSparkle(glow, sparkle);
}

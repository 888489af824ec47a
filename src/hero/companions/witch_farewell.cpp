// The end of the final level: Nimsy takes herself and the hero home.
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "hero/aura.h"
#include "hero/companions/talker.h"
#include "hero/companions/wand_glow.h"
#include "hero/companions/witch.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/bone_space.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr RwRGBA kMagenta{255, 0, 255, 255};
constexpr float kWandLength = 0.04f;
constexpr int kSpellFrames = 200;
// The countdown gets here on the 140th run of the spell, not counting runs spent on the delay.
constexpr int kVanishAt = 60;  // frames before the spell's end
constexpr int kVanishSparkles = 80;

struct WandControl {
    int wandCountdown = kSpellFrames;
    // While this is 1 or more, a run only takes one off it.
    int wandDelay = 0;
    // The glow and the model belong to the spell and go with it in endSpell; the owner does not.
    InstanceRef wandGlow;
    InstanceRef wandOwner;
    InstanceRef wandModel;
};

struct VanishGlow {
    InstanceRef glowTarget;
};

Instance* createWand(const Instance* witch) {
    Instance* wand =
        instanceAt(init_inst(witch->pos, g_objTOC_findIndexForName("nimsy_wand"), InstanceKind::Model, nullptr));
    // No length yet: growWand draws the wand out along z.
    if (wand) wand->scale = {1.0f, 1.0f, 0.0f};
    return wand;
}

void growWand(WandControl& spell) {
    Instance* witch = spell.wandOwner;
    RwFrame* hand = record<Talker>(witch).boneB;
    // Both are made on the first run, and made again on a later one if the reference is empty, so
    // a failed creation is simply retried.
    if (!spell.wandModel) spell.wandModel = createWand(witch);
    if (!spell.wandGlow) spell.wandGlow = instanceAt(createWandGlow(witch, hand, nullptr, kMagenta));

    Instance* wand = spell.wandModel;
    if (!wand) return;
    // The wand reaches its full length after about 20 runs.
    wand->scale.z = std::fmin(wand->scale.z + 0.05f, 1.0f);
    // Built from scratch on each run, so the scale does not pile up and the wand follows the
    // moving hand.
    wand->frame->matrix = scaleMatrix(wand->scale) * rotationMatrix(kAxisX, 180.0f) * boneMatrix(witch, hand);
    // wandGlowCode reads this offset to place the glow. At half scale it is 0.02, which keeps the
    // glow at the growing tip.
    if (spell.wandGlow) record<WandGlow>(spell.wandGlow).glowOffset.z = kWandLength * wand->scale.z;
}

void startVanishing(Instance* target) {
    if (!target) return;
    Instance* glow =
        instanceAt(init_particle_inst(target->pos, niceGlowEffectCode, fastsprites_drawcode, kVanishSparkles));
    // Without the glow nothing would carry out the fade, so the target is left as it was.
    if (!glow) return;
    record<VanishGlow>(glow).glowTarget = target;

    // The world pass cannot fade anything.
    if (target->atomic && (target->atomic->flags & kAtomicRender)) {
        target->atomic->flags &= ~kAtomicRender;
        target->renderMode = RenderMode::Blended;
        // The fade starts from fully opaque here. A target without the flag keeps its alpha and
        // fades from that.
        target->alpha = 255;
    }
}

void endSpell(Instance* object, WandControl& spell) {
    // The spell lies in the object's record, so its references are dropped before the object
    // itself is deleted.
    dropInstance(spell.wandGlow);
    dropInstance(spell.wandModel);
    del_inst(object);
}

void shedSparkles(Instance* pool, const Instance* target) {
    pool->pos = target->pos;
    // One sparkle is added per run, so the pool takes 80 runs to fill. They appear around a point
    // one radius above the target's position.
    if (pool->numParticles < kVanishSparkles) {
        const RwV3d pos = pool->pos + RwV3dCreateRandPointInSph(0.7f * target->radius) + kAxisY * target->radius;
        add_particle(pool, pos, 0.05f, 0.0f, sprites[kSpriteCorona], kMagenta);
    }
    for (Particle& sparkle : liveParticles(pool)) {
        // A faded sparkle stays dark. From 255 that takes 64 runs, in which it sinks by about
        // 0.077.
        if (sparkle.rgba.alpha == 0) continue;
        sparkle.pos.y -= 0.0012f;
        sparkle.rgba.alpha = toByte(clampTo(sparkle.rgba.alpha - 4, 0, 255));
    }
}

}  // namespace

void createNimsyWandControl(Instance* witch) {
    Instance* object = instanceAt(init_inst(witch->pos, kUntyped, InstanceKind::Code, nimsyWandControlCode));
    if (object) record<WandControl>(object).wandOwner = witch;
}

void nimsyWandControlCode(Instance* object) {
    auto& spell = record<WandControl>(object);
    if (!spell.wandOwner) {
        endSpell(object, spell);
        return;
    }
    if (spell.wandDelay >= 1) {
        --spell.wandDelay;
        return;
    }
    growWand(spell);
    if (--spell.wandCountdown == kVanishAt) {
        // The two glows run on their own: a fade from 255 takes 127 runs, but the spell has only
        // 61 left.
        startVanishing(spell.wandOwner);
        startVanishing(dorrelInst);
    }
    if (spell.wandCountdown < 0) endSpell(object, spell);
}

void niceGlowEffectCode(Instance* pool) {
    Instance* target = record<VanishGlow>(pool).glowTarget;
    if (!target) {
        del_inst(pool);
        return;
    }
    shedSparkles(pool, target);

    const bool isHero = target == dorrelInst;
    target->alpha -= 2;
    if (isHero) {
        dorrel_alpha = target->alpha;
        // The aura dims in step with him: an alpha of 51 gives 0.2.
        aura_bri = static_cast<float>(target->alpha) / 255.0f;
    }
    // The figure keeps a last trace of alpha, but the aura has followed the fade to its end.
    if (target->alpha < 2) {
        target->alpha = 1;
        if (isHero) dorrel_alpha = 1;
        del_inst(pool);
    }
}

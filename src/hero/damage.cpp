/*
 * Handles hits on the hero, his scare wobble, and the search for shots that touch an object. An
 * attacker stores itself in hitLink; dorrelCollide picks that up, and takeHit applies the damage,
 * the recoil and the clip and starts hitTimer, which shuts out further hits. startWobble and
 * wobbleCode share scareTimer and the scaring flag, and dorrelCollide throws hits away while that
 * flag is set. The search functions go through the listed objects and join object and shot through
 * their hitLinks.
 */
#include "hero/damage.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/pad.h"
#include "frame/rumble.h"
#include "fx/ambient/electric_chain.h"
#include "fx/shots/flame_stream.h"
#include "fx/shots/spirit_blast.h"
#include "hero/animation.h"
#include "hero/aura.h"
#include "hero/body.h"
#include "hero/ghost_wave.h"
#include "hero/stats.h"
#include "hero/tints.h"
#include "platform/engine/atomic.h"
#include "script/generic/measure.h"
#include "world/animation.h"
#include "world/collision/shapes.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/crush_wall.h"
#include "worlds/spirit/trials/razor_fan.h"

namespace {

constexpr int kImmunityFrames = 60;
constexpr float kHop = 0.005f;
constexpr float kKnockback = 0.02f;
constexpr int kHurtClipLimit = 6000;

constexpr int kScareFrames = 180;
constexpr int kScareRamp = 45;  // frames to swell, and to die down

// These are long or wide, so that their position says nothing about the way they would push.
bool knocksBack(const Instance* attacker) {
    const InstanceCode code = attacker->code;
    return code != electricChainCode && code != razorFanCode && code != crushWallCode && code != flamerCode;
}

void feelHit(const Instance* hero) {
    makeRumble(gActivePads[0], 255, 255, -6, -6, 40);
    init_SoundPitch(kBankSounds, hero->pos, kSoundWhip, 53, naturalPitch(kBankSounds, kSoundWhip) - 800, 0.2f, 0.5f);
    init_SoundFXCount(kBankSounds, hero->pos, kSoundBlastHit, kPositional, 42, 1.0f, 1.0f);
}

void recoil(const Instance* hero, Hero& state) {
    // This hop stays only for attackers that do not knock back; the others replace the whole
    // impulse.
    state.impulse.y = kHop;
    if (!knocksBack(hero->hitLink)) return;
    // A hit from above lifts him, and one from below drops him.
    const RwV3d away = unit(hero->pos - hero->hitLink->pos) * kKnockback;
    state.impulse = {away.x, -away.y, away.z};
}

void flinch(Instance* hero, Hero& state) {
    // takeHit has already taken the damage off, so this tells whether the present hit was the
    // fatal one.
    const bool fatal = dorrelStats.health <= 0;
    stopAnim(hero);
    hero->animSpeed = 1.0f;
    playAnim(hero, fatal ? kHeroClipDie : kHeroClipHitLeft);
    queueHeroClip(state, kHeroClipHover, fatal ? HeroAnimState::Dying : HeroAnimState::Hurt, HeroAnimState::Hovering,
                  kHurtClipLimit);
    state.animHold = kImmunityFrames;
}

void takeHit(Instance* hero, Hero& state) {
    state.animState = HeroAnimState::Hurt;
    dorrelStats.health -= dorrelStats.pendingDamage;
    // Back to the default, so that an attacker that sets no damage does not inherit the amount of
    // the last one.
    dorrelStats.pendingDamage = kDefaultDamage;
    feelHit(hero);
    hero->hitTimer = kImmunityFrames;
    // This reads hitLink, which therefore stays set until hitTimer has run out.
    recoil(hero, state);
    createGlowBurst(hero->pos, kPlainTint);
    flinch(hero, state);
}

float wobbleStrength(float framesLeft) {
    constexpr float kSwelled = kScareFrames - kScareRamp;
    // Of 180 frames, the first 45 swell and the last 45 die down: 180 left gives 0, 157.5 would
    // give 0.5, and 135 down to 45 gives 1.
    if (framesLeft < kScareRamp) return framesLeft / kScareRamp;
    return framesLeft > kSwelled ? 1.0f - (framesLeft - kSwelled) / kScareRamp : 1.0f;
}

Instance* linkBothWays(Instance* obj, Instance* attack) {
    obj->hitLink = attack;
    // This also uses the blast up: linkFirstBlast passes over one that has a link.
    attack->hitLink = obj;
    return attack;
}

template <typename Touches>
Instance* linkFirstBlast(Instance* obj, Touches touches) {
    for (Instance* blast : listedObjects()) {
        const bool free = blast != obj && blast->code == spiritBlastCode && !blast->hitLink;
        // The order matters, since the touch test may push the blast and must not do so to one
        // that is not free.
        if (free && touches(blast)) return linkBothWays(obj, blast);
    }
    return nullptr;
}

}  // namespace

void dorrelCollide(Instance* hero) {
    Hero& state = record<Hero>(hero);
    // The push fades even while he is immune. After 60 frames less than 5 percent is left, so
    // clearing it then is hardly a jolt.
    state.impulse *= 0.95f;

    if (hero->hitTimer > 0) {
        if (--hero->hitTimer == 0) {
            // A hit stored during the immunity is dropped here too.
            hero->hitLink = nullptr;
            state.impulse = {};
        }
        return;
    }
    if (!hero->hitLink || state.animState == HeroAnimState::Hurt) return;
    if (hero->flags & kHeroFlagScaring) {
        // The hit is forgotten, not kept for the end of the scare.
        hero->hitLink = nullptr;
    } else {
        takeHit(hero, state);
    }
}

void startWobble(Instance* hero) {
    Hero& state = record<Hero>(hero);
    if (state.scareTimer != 0 || (hero->flags & kHeroFlagScaring)) return;
    // The aura is set to full even if there are no rest vertices and so no wobble follows.
    aura_bri = 1.0f;
    if (state.restVertices.empty()) return;
    state.scareTimer = kScareFrames;
    // The frozen pose keeps the flight code from updating his bones while wobbleCode writes the
    // vertices.
    hero->flags |= kHeroFlagScaring | kHeroFlagPoseFrozen;
}

void wobbleCode(Instance* hero) {
    Hero& state = record<Hero>(hero);
    const auto framesLeft = static_cast<float>(state.scareTimer);
    const float strength = wobbleStrength(framesLeft);
    // A quarter turn every 20 frames, so the wave runs through once in 80.
    const float phase = framesLeft / 20.0f * 1.5707964f;

    // The geometry stays locked until the scare is over.
    RpGeometry* geometry = hero->atomic->geometry;
    RpGeometryLock(geometry);
    for (std::size_t i = 0; i < state.restVertices.size(); ++i) {
        const RwV3d& rest = state.restVertices[i];
        // Starting from the rest position keeps the offsets from adding up. The wave repeats every
        // 0.04 of height, and on the last frame it moves a vertex by less than 0.0002.
        geometry->vertices[i].x = rest.x + 0.007f * strength * std::cos(rest.y * 157.07964f + phase);
    }
    aura_bri = 1.0f - strength;
    hero->alpha = kHeroRestingAlpha - toInt(kHeroRestingAlpha * strength * 0.5f);

    if (--state.scareTimer > 0) return;
    // The last strength is 1/45, not 0, so the exact resting values are set by hand.
    aura_bri = 1.0f;
    hero->flags &= ~(kHeroFlagScaring | kHeroFlagPoseFrozen);
    hero->alpha = kHeroRestingAlpha;
    RpGeometryUnlock(geometry);
}

Instance* hitSpiritBlastSphere(Instance* obj, float radius) {
    return linkFirstBlast(obj, [&](const Instance* blast) { return objRange(obj, blast) < radius; });
}

Instance* hitSpiritBox(Instance* obj, const RwV3d& halfSize) {
    return linkFirstBlast(obj, [&](const Instance* blast) {
        const RwV3d offset = blast->pos - obj->pos;
        // The first test is a sphere round the box and is not enough alone: with half sizes of 1,
        // an offset of 1.2 along x passes it but fails on x.
        return RwV3dLength(offset) < RwV3dLength(halfSize) && std::abs(offset.x) < halfSize.x &&
               std::abs(offset.y) < halfSize.y && std::abs(offset.z) < halfSize.z;
    });
}

Instance* hitSpiritBlast(Instance* obj, float radius, float bottom, float top) {
    return linkFirstBlast(obj,
                          [&](Instance* blast) { return cyl_collide_obj(blast->pos, obj->pos, radius, bottom, top); });
}

Instance* hitGhostWaveSphere(Instance* obj, float radius) {
    for (Instance* wave : listedObjects()) {
        if (wave->code != ghostWaveCode) continue;
        // The line has no start: it also reaches what is behind him.
        const RwV3d offset = obj->pos - wave->pos;
        // The distance along his facing gives the nearest point on the line. If he faces +z and
        // the offset is (0.3, 0, 2), that point is 2 ahead and the object lies 0.3 from it.
        const float along = dot(offset, heroFacing());
        if (along < kGhostWaveReach && vecRange(heroFacing() * along, offset) < radius) return linkBothWays(obj, wave);
    }
    return nullptr;
}

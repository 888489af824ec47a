/*
 * Keeps the pit alive as one particle instance whose Pit record holds its shape and tempo.
 * vorlakPitInit fills that record and adds the flames, each with its own PitFlame in the
 * particle's work area; vorlakPitCode then throws arcs, burns the hero and moves the flames in
 * each frame. The pit's geometry partly assumes that it stands on the arena's axis.
 * vorlakWorldStateSet is separate: it switches the look of catalogue objects and the sight
 * distances.
 */
#include "enemies/vorlak/arena/pit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemies/vorlak/arena/scenery.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/ambient/electric_chain.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwRGBA kFlameColour{70, 255, 100, 255};
constexpr RwV3d kArcSource{0.0f, -3.1f, 0.0f};
constexpr int kPitDamage = 500;
constexpr float kStrongestPushDepth = 0.3f;
constexpr float kNearestToThatDepth = 0.02f;  // the push would grow without bound

// The effect work of a particle.
struct PitFlame {
    float age;    // 0..1
    float angle;  // radians
    float orbit;  // share of the funnel's radius
    float grow;
};

float randomGrowth() { return 1.5f * randOneNew() + 0.5f; }

void addFlame(Instance* self) {
    const PitFlame flame{randOneNew(), std::numbers::pi_v<float> * randOneNew(), std::min(5.0f * randOneNew(), 1.0f),
                         randomGrowth()};
    if (Particle* particle = addSprite(self, self->pos, 2.0f, sprites[kSpriteFlame2], kFlameColour)) {
        effectWork<PitFlame>(*particle) = flame;
    }
}

void thunder(const Instance* self, int sound, int frames, int pitchOffset, float volume) {
    const int pitch = naturalPitch(kBankSounds, sound) + toInt(400.0f * randOneNew()) + pitchOffset;
    init_SoundPitch(kBankSounds, self->pos, sound, frames, pitch, volume, 1000.0f);
}

// Four calls in ten get past the first test, and a third of those stay silent too. Each thunder is
// heard in about 13 percent of calls.
void maybeThunder(const Instance* self) {
    if (randOneNew() >= 0.4f) return;
    const float choice = randOneNew();
    if (choice < 0.333f) {
        thunder(self, kSoundThunder1, 181, 0, 1.0f);
    } else if (choice < 0.666f) {
        thunder(self, kSoundThunder2, 163, -200, 0.7f);
    }
}

void throwArcs(const Instance* self, Pit& pit) {
    // At spin 1 an arc flies on every 61st frame, at spin 2 on every 31st. At spin 0 the limit is
    // infinite and none flies.
    if (static_cast<float>(++pit.arcCounter) <= 60.0f / pit.spin) return;
    pit.arcCounter = 0;
    const float angle = kTwoPi * randOneNew();
    const RwV3d rim{pit.radius * std::cos(angle), pit.rimHeight, pit.radius * std::sin(angle)};
    init_electric_chain(kArcSource, rim, false, true, false);
    if (dorrelPuzzles.finalBattlePhase == kBattleWon && !CHAR_FLAG) maybeThunder(self);
}

void burnHero(Instance* self, const Pit& pit) {
    const float depth = pit.rimHeight - dorrelInst->pos.y;
    if (depth <= 0.0f || !isOverPit(dorrelInst->pos) || (self->flags & kPitFlagHarmless)) return;
    // The push peaks at a depth of 0.3, where the floor of 0.02 makes it 0.0004 times 25, or 0.01.
    // At a depth of 0.2 it is only 0.0004.
    const float push = 0.0004f * square(0.1f / std::max(std::abs(kStrongestPushDepth - depth), kNearestToThatDepth));
    // The horizontal position is measured from the axis, so it points outward, and the push throws
    // him up and away from the middle.
    heroRecord().impulse += (horizontal(dorrelInst->pos) + kAxisY) * push;
    dorrelInst->hitLink = self;
    dorrelStats.pendingDamage = kPitDamage;
}

// It quickens as Vorlak weakens. With more hit points than he starts with on normal, it turns the other way.
float swirlRate() {
    const auto* boss = findRecord<Vorlak>(vorlak);
    // At his normal starting hit points the rate is 0.11, and each point lost adds 0.01. It
    // reaches zero at 11 points above that start and is negative beyond.
    return boss ? 0.01f * static_cast<float>(kFlyingHitPoints + 1 - boss->hitPoints) + 0.1f : 0.1f;
}

// Places the flame for its present age and only then ages it, so what is drawn has an age of at
// most 1.
void swirl(const Instance* self, const Pit& pit, float rate, Particle& particle) {
    auto& flame = effectWork<PitFlame>(particle);
    // The turn is six times as fast at the bottom, where the factor is 1.2, as at the rim, where
    // it is 0.2.
    flame.angle -= rate * pit.spin * (1.2f - flame.age) * flame.orbit;
    if (flame.angle < -kTwoPi) flame.angle += kTwoPi;
    const float radius = flame.orbit * pit.radius * (0.2f + flame.age);
    // The squared age makes the climb slow at first: at half its age a flame has risen a quarter
    // of the depth. Meanwhile the funnel widens from 0.2 to 1.2 times the radius.
    particle.pos = {self->pos.x + radius * std::cos(flame.angle),
                    pit.rimHeight - pit.depth + pit.depth * square(flame.age),
                    self->pos.z + radius * std::sin(flame.angle)};
    particle.rgba.alpha = toByte(static_cast<float>(pit.alphaScale) * (1.1f - flame.age));
    particle.size = pit.sizeScale * flame.grow * flame.age;

    // A full climb takes about 333 frames. Then the same particle starts again near the bottom
    // with a new growth, but keeps its angle and orbit.
    flame.age += 0.003f;
    if (flame.age <= 1.0f) return;
    flame.age = 0.1f * randOneNew();
    flame.grow = randomGrowth();
}

void hide(Instance* object) {
    // Without the render flag the object is not drawn, but it keeps its collision.
    setAtomicFlags(object, kAtomicCollisionTest);
    object->renderMode = RenderMode::World;
    object->alpha = 1;
}

void reveal(Instance* object, bool isSheet) {
    if (!object->atomic) return;
    if (!isSheet) return setAtomicFlags(object, kAtomicCollisionTest | kAtomicRender);
    // Unlike the crystals, the sheets are not given the render flag; they get the additive mode
    // with a tint and partial alpha.
    setAtomicFlags(object, kAtomicCollisionTest);
    object->renderMode = RenderMode::Additive;
    object->tint = {255, 255, 255, 180};
    object->alpha = 150;
}

}  // namespace

void vorlakPitInit(const RwV3d& point, int particleCount, float radius, float spare) {
    Instance* self = instanceAt(init_particle_inst(point, vorlakPitCode, fastsprites_drawcode, particleCount));
    if (!self) return;
    self->renderMode = RenderMode::Blended;
    record<Pit>(self) = {.depth = 5.0f * radius, .rimHeight = self->pos.y, .radius = radius, .spare = spare};
    // The record has to be filled before the first call of vorlakPitCode, which divides by the
    // spin and scales each flame by the depth and radius.
    for (int i = 0; i < particleCount; ++i) addFlame(self);
}

void vorlakPitCode(Instance* self) {
    auto& pit = record<Pit>(self);
    throwArcs(self, pit);
    if (dorrelInst) burnHero(self, pit);
    const float rate = swirlRate();
    for (Particle& particle : liveParticles(self)) swirl(self, pit, rate, particle);
}

// The mouth reaches 1.5 along x and z but only about 1.06 on the diagonals. A point at (1.0, 0.4)
// is over it; (0.8, 0.8) is not.
bool isOverPit(const RwV3d& point) { return std::abs(point.x) + std::abs(point.z) < 1.5f; }

void vorlakWorldStateSet(int state) {
    for (Instance* object : listedObjects()) {
        const std::string_view name = typeNameOf(object);
        if (!isNamedIn(" crystala crystalb sheet1 sheet2 sheet3 sheet4 ", name)) continue;
        if (state == kDomeStanding) {
            hide(object);
        } else {
            // The arguments swap roles here: the object's name is searched for "sheet", where
            // above it was itself looked up in the list.
            reveal(object, isNamedIn(name, "sheet"));
        }
    }
    fogDist = state == kDomeStanding ? 8.0f : 0.1f;
    viewDist = state == kDomeStanding ? 9.0f : 19.0f;
}

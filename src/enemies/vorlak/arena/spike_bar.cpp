/*
 * Turns the bar a little on each call and strikes the hero when a blade passes through him. The
 * spin is worked out afresh from Vorlak's hit points, and the same value drives the turn and the
 * push. The record holds only what is fixed at setup.
 */
#include "enemies/vorlak/arena/spike_bar.h"

#include <cmath>

#include "enemies/vorlak/arena/pit.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"

namespace {

constexpr float kHalfThickness = 0.09f;
constexpr float kHubRadius = 0.4f;
constexpr float kBladeSpacing = 45.0f;         // this and the next three in degrees
constexpr float kBladeOffset = 22.5f + 0.75f;  // with the lag, where the strike windows lie from the bar's yaw
constexpr float kBladeLag = 2.0f;
constexpr float kBladeWidth = 1.5f;
constexpr int kBladeDamage = 500;

struct SpikeBar {
    float baseSpin = 0.0f;  // degrees per frame
    int phaseOffset = 0;
};

// On hard, Vorlak's spare hit points turn it backward.
float spinOf(const SpikeBar& bar) {
    const auto* boss = findRecord<Vorlak>(vorlak);
    if (!boss) return bar.baseSpin;
    const int full = boss->phase == kPhaseGiant ? kGiantHitPoints : kFlyingHitPoints;
    // The sign keeps the direction, so both kinds of bar speed up. At full hit points a base of
    // 0.5 becomes 0.54; ten points lower it is 0.94.
    return bar.baseSpin + rsgn(bar.baseSpin) * 0.04f * static_cast<float>(full + 1 - boss->hitPoints);
}

bool bladeMeets(const Instance* self, const RwV3d& point) {
    if (std::abs(point.y - self->pos.y) >= kHalfThickness || !isOverPit(point)) return false;
    if (RwV3dLength(horizontal(point)) <= kHubRadius) return false;
    // With the hero at yaw 30 and the bar at 40 the sum is 91.25, which leaves 1.25 after two
    // spacings of 45: a hit. One degree further it leaves 2.25, a miss.
    return std::abs(std::fmod(kBladeOffset + yawOf(point) + self->angY - kBladeLag, kBladeSpacing)) < kBladeWidth;
}

void strikeHero(Instance* self, float spin) {
    dorrelStats.pendingDamage = kBladeDamage;
    dorrelInst->hitLink = self;
    const float push = 0.003f * spin;
    // A positive spin lifts the hero and draws him toward the axis; a negative one presses him
    // down and outward.
    heroRecord().impulse += kAxisY * (0.01f * spin) - horizontal(dorrelInst->pos) * push;
}

}  // namespace

void instSetup_spikeSpin(Instance* self) {
    // Bars with odd and even indices turn against each other.
    record<SpikeBar>(self) = {self->index % 2 != 0 ? 0.5f : -0.5f, toInt(100.0f * randOneNew())};
    self->code = spikeSpinCode;
}

void spikeSpinCode(Instance* self) {
    makeSound(self, kSoundPitLoop, 2.0f, 1.0f, 0.5f);
    const float spin = spinOf(record<SpikeBar>(self));
    // Tested before the turn, so it uses the angle at which the bar was last placed.
    if (dorrelInst && bladeMeets(self, dorrelInst->pos)) strikeHero(self, spin);
    self->angY += spin;
    posRotObject(self);
}

/*
 * Marks what the hero is aiming at, in one of two ways chosen each frame by updateTargeting. With
 * homing ammunition, lastHomingTarget is remembered between frames and a marker of four brackets
 * closes in on it. Without, the target and marker are dropped and a single sight mark is added to
 * the shared target_id pool. markedPoint reads back whichever of the two is up.
 */
#include "hero/homing_marker.h"

#include <cmath>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/pad.h"
#include "fx/draw/sprites.h"
#include "fx/shots/spirit_blast.h"
#include "hero/body.h"
#include "hero/stats.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"
#include "world/level.h"
#include "world/target_markers.h"

namespace {

constexpr float kSightCone = 10.0f;
constexpr float kHomingCone = 20.0f;
constexpr int kSearchInterval = 4;

constexpr int kBrackets = 4;
// Paired by index with the sides in homingLockCode: right, left, up, down. Reordering one list
// alone would point the arrows the wrong way.
constexpr float kBracketAngles[kBrackets] = {90.0f, -90.0f, 180.0f, 0.0f};
constexpr float kOpeningRadius = 5.0f;
constexpr float kLargestLockedRadius = 0.2f;

struct HomingMarker {
    float pulsePhase = 0.0f;
    bool markerLocked = false;  // it has closed in
};

Instance* findTarget(Instance* hero, float cone) {
    return getTarget(hero, heroFacing(), cone, dorrelStats.blueTimer > 0 ? 10.0f : 4.0f);
}

// The truer his aim, the brighter the mark.
void markSight(Instance* hero) {
    const Instance* target = findTarget(hero, kSightCone);
    Instance* pool = instanceAt(target_id);
    if (!target || !pool) return;

    // Rounding can push the cosine of two unit vectors just past 1, where acos gives NaN, hence
    // the clamp.
    const float cosine = clampTo(dot(heroFacing(), unit(target->pos - hero->pos)), -1.0f, 1.0f);
    const float error = std::fmin(toDegrees(std::acos(cosine)), kSightCone);
    // Dead on target gives 255, 4 degrees off gives 153 and 10 degrees gives 0. The factor 0.1 is
    // the inverse of kSightCone and has to change with it.
    const RwRGBA colour{255, 255, 255, toByte(255.0f * (kSightCone - error) * 0.1f)};
    pool->radius = 100.0f;
    const int index = add_particle(pool, target->pos, 3.0f * target->radius, 0.0f, sprites[kSpriteTarget], colour);
    if (Particle* mark = particleAt(pool, index)) effectWork<TargetMarker>(*mark).framesLeft = 1;
}

Instance* createMarker(const RwV3d& pos) {
    Instance* marker = instanceAt(init_particle_inst(pos, homingLockCode, particles_ST_NOZ_drawcode, kBrackets));
    if (!marker) return nullptr;
    marker->radius = kOpeningRadius;
    for (const float angle : kBracketAngles) {
        add_particle(marker, pos, 0.1f, angle, sprites[kSpriteTargetArrow], {255, 255, 255, 127});
    }
    // Spreads the brackets at once, since they were all added at the centre.
    homingLockCode(marker);
    return marker;
}

void closeIn(Instance* marker, const Instance* target) {
    auto& state = record<HomingMarker>(marker);
    marker->pos = target->pos;
    // From a radius of 5, shrinking by a tenth a frame, it takes 31 frames to get down to 0.2.
    // After that the radius pulses, about 25 frames to a beat, and markerLocked keeps it from
    // shrinking again whatever the radius is.
    if (state.markerLocked || marker->radius <= std::fmin(target->radius, kLargestLockedRadius)) {
        marker->radius -= 0.01f * std::sin(state.pulsePhase);
        state.pulsePhase += 0.25f;
        state.markerLocked = true;
    } else {
        marker->radius *= 0.9f;
    }
}

// A marker that is up jumps straight to the new target, without closing in again.
void changeTarget(InstanceRef& marker, Instance* target) {
    lastHomingTarget = target;
    if (!target) {
        dropInstance(marker);
    } else if (marker) {
        marker->radius = target->radius;
        // Locked from the start, because a target radius above kLargestLockedRadius would
        // otherwise send the marker back into shrinking.
        record<HomingMarker>(marker) = {.pulsePhase = 0.0f, .markerLocked = true};
    }
}

void markHomingTarget(Instance* hero, InstanceRef& marker) {
    // The remembered target can be null on a frame without a search, so the marker is taken down
    // here rather than up to three frames later.
    if (!lastHomingTarget) changeTarget(marker, nullptr);
    // A search runs every fourth frame, or on every frame while A is held, so that a shot goes by
    // a fresh target.
    if (framecnt % kSearchInterval == 0 || (pad & kPadA)) {
        Instance* target = findTarget(hero, kHomingCone);
        if (target != lastHomingTarget) changeTarget(marker, target);
    }
    if (!lastHomingTarget) return;
    if (marker) {
        closeIn(marker, lastHomingTarget);
    } else {
        marker = createMarker(lastHomingTarget->pos);
    }
}

}  // namespace

void updateTargeting(Instance* hero) {
    InstanceRef& marker = record<Hero>(hero).homingMarker;
    if (dorrelStats.homingAmmo > 0) {
        markHomingTarget(hero, marker);
    } else {
        changeTarget(marker, nullptr);
        markSight(hero);
    }
}

// The lock-on marker takes precedence over the sight. The result points into an instance or its
// particles, so it should be used at once and not kept.
const RwV3d* markedPoint(Instance* hero) {
    const Instance* marker = record<Hero>(hero).homingMarker;
    if (marker && marker->numParticles == kBrackets) return &marker->pos;
    const Instance* sights = instanceAt(target_id);
    return sights && sights->numParticles > 0 ? &sights->particles[0].pos : nullptr;
}

void homingLockCode(Instance* marker) {
    // The loop below indexes four particles, and creation may have managed fewer.
    if (marker->numParticles != kBrackets) return;
    const RwMatrix& view = cameraMatrix();
    const RwV3d sides[kBrackets] = {view.right, -view.right, view.up, -view.up};
    for (int i = 0; i < kBrackets; ++i) marker->particles[i].pos = marker->pos + sides[i] * marker->radius;
}

/*
 * Lays a shadow on the ground below its owner and sets its alpha from his height above it. Both
 * entry points first skip the work while the owner is out of view, then while he has not moved,
 * and otherwise copy his position and finish in layDown. They differ in where the ground comes
 * from: shadowCode probes the world at five points and tilts the shadow, while shadowCodeFlat
 * reads a stored floor height.
 */
#include "hero/shadow.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/scene.h"
#include "script/generic/placement.h"
#include "world/heights.h"

namespace {

constexpr float kReach = 1.5f;  // the height at which a shadow has faded away
constexpr float kOutOfReach = 1.495f;
// At full owner alpha a shadow has 64 * 1.5 = 96 on the ground and 48 at a height of 0.75.
constexpr float kAlphaPerUnit = 64.0f;
constexpr float kLift = 0.007f;  // keeps it out of the ground

constexpr float kProbeRise = 0.05f;
constexpr float kProbeSpread = 0.015f;
constexpr float kLedge = 0.05f;   // a sample that differs by more is of some other surface
constexpr float kHollow = 0.02f;  // it bridges a dip up to this deep

// Beside its owner, not on him, so that it counts as stale as soon as he can be seen again.
void tagAlong(Instance* shadow, const Instance* owner) {
    shadow->pos = owner->pos;
    shadow->pos.x += 0.001f;
}

bool isStale(const Instance* shadow, const Instance* owner) {
    // Height is left out because the shadow's own y is that of the ground. A translucent owner
    // counts as stale on each call, since his alpha feeds the shadow's.
    return owner->pos.x != shadow->pos.x || owner->pos.z != shadow->pos.z || owner->alpha != 255;
}

float groundUnder(const RwV3d& point) { return get_short_hi(point, false, kReach); }

// In degrees. The run of 0.03 is the distance between two opposite samples, twice kProbeSpread, so
// the two must change together; a rise of 0.03 gives 45.
float slopeAngle(float rise) { return rise == 0.0f ? 0.0f : 360.0f * game::atan2f(rise, 0.03f) / kFullTurn; }

void layDown(Instance* shadow, const Instance* owner, float height, float ground) {
    const float altitude = std::fmax(owner->pos.y - ground, 0.0f);
    const int alpha = toInt(kAlphaPerUnit * (kReach - altitude) * static_cast<float>(owner->alpha) / 255.0f);
    shadow->alpha = alpha > 1 ? alpha : 1;
    // Only y is replaced: x and z stay equal to the owner's, which is how isStale knows the shadow
    // is up to date.
    shadow->pos.y = height + kLift;
    shadow->angY = 0.0f;
    posRotObjectScale(shadow);
}

void fitToGround(Instance* shadow, const Instance* owner, const RwV3d& probe, float ground) {
    const auto sample = [&](const RwV3d& direction) {
        const float height = groundUnder(probe + direction * kProbeSpread);
        // Past a ledge the centre height stands in, so a drop of 0.6 beside the owner does not tip
        // the shadow over the edge.
        return std::abs(height - ground) > kLedge ? ground : height;
    };
    const float xPlus = sample(kAxisX);
    const float xMinus = sample(-kAxisX);
    const float zPlus = sample(kAxisZ);
    const float zMinus = sample(-kAxisZ);
    const float mean = (xPlus + xMinus + zPlus + zMinus) / 4.0f;

    shadow->angX = -slopeAngle(zPlus - zMinus);
    shadow->angZ = slopeAngle(xPlus - xMinus);
    // With the centre at 0 and a mean of 0.01 it lies at 0.01; with a mean of 0.04 it stays at 0.
    // The fading is reckoned from the centre in both cases.
    layDown(shadow, owner, ground < mean && mean - ground < kHollow ? mean : ground, ground);
}

}  // namespace

void shadowCode(Instance* shadow) {
    const Instance* owner = shadow->link;
    if (!owner) return;
    if (owner->camDist > viewDist) {
        tagAlong(shadow, owner);
        return;
    }
    if (!isStale(shadow, owner)) return;

    shadow->pos = owner->pos;
    const RwV3d probe = owner->pos + kAxisY * kProbeRise;
    const float ground = groundUnder(probe);
    if (std::abs(probe.y - ground) >= kOutOfReach) {
        shadow->alpha = 1;
    } else {
        fitToGround(shadow, owner, probe, ground);
    }
}

void shadowCodeFlat(Instance* shadow) {
    const Instance* owner = shadow->link;
    if (!owner) return;
    if (owner->camDist > viewDist || (!owner->visible && !shadow->visible)) {
        tagAlong(shadow, owner);
        return;
    }
    if (!isStale(shadow, owner)) return;

    shadow->pos = owner->pos;
    const float floor = record<FlatShadow>(shadow).floorHeight;
    // Just below this limit the alpha formula already gives its minimum of 1, so the shadow
    // vanishes without a jump.
    if (owner->pos.y - floor >= kOutOfReach) {
        shadow->alpha = 1;
    } else {
        shadow->angX = shadow->angZ = 0.0f;
        layDown(shadow, owner, floor, floor);
    }
}

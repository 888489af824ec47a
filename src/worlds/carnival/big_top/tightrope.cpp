/*
 * Shapes and draws a rope of four points, two fixed ends and two between them that follow the
 * acrobats' feet. Each frame tightropeCode puts the inner points back to the left end, then places
 * them according to whether two, one or none of the acrobats are on the rope. Who was on it in the
 * previous frame is kept in the record, and a departure starts a twang that dies away over later
 * frames. The draw code uses the texture coordinates worked out at the end of the update.
 */
#include "worlds/carnival/big_top/tightrope.h"

#include <cmath>

#include "fx/draw/ribbons.h"
#include "fx/effect_steps.h"
#include "platform/engine/render_state.h"
#include "worlds/carnival/big_top/acrobat.h"

namespace {

constexpr float kThickness = 0.02f;
constexpr float kTwang = -0.1f;
// The sign flips each frame while the size shrinks by a tenth: -0.1, 0.09, -0.081 and so on. It
// falls below kLeastTwang after 66 frames.
constexpr float kTwangDecay = -0.9f;
constexpr float kLeastTwang = 0.0001f;

enum Point { kLeftEnd, kLeftPoint, kRightPoint, kRightEnd, kPoints };

struct RopePoint {
    float u;
};

struct Tightrope {
    float bounce = 0.0f;
    float tiling = 0.0f;
    Troupe troupe;
    bool rightVibrates = false;
    bool leftVibrates = false;
    bool aWasOn = false;
    bool bWasOn = false;
};

float lengthOf(const Instance* self) { return self->scale.x / 10.0f; }

// Holds a point half way between its neighbours, off by the bounce.
void vibrate(std::span<Particle> points, Point point, float& bounce, bool& vibrates) {
    points[point].pos = (points[point - 1].pos + points[point + 1].pos) * 0.5f + kAxisY * bounce;
    bounce *= kTwangDecay;
    if (std::abs(bounce) < kLeastTwang) vibrates = false;
}

void carryTwo(std::span<Particle> points, const RwV3d& a, const RwV3d& b) {
    // Sorted by x, so that the ribbon runs from left to right and does not fold back on itself.
    points[kLeftPoint].pos = a.x < b.x ? a : b;
    points[kRightPoint].pos = a.x < b.x ? b : a;
}

// The side that the other acrobat left from vibrates, and the remaining one holds the other inner
// point. With no vibration the right point is at his feet and the left point stays on the left
// end, where the update put it.
void carryOne(std::span<Particle> points, Tightrope& rope, const RwV3d& feet, const RwV3d& other, bool otherWasOn) {
    if (otherWasOn) {
        (other.x <= feet.x ? rope.leftVibrates : rope.rightVibrates) = true;
        rope.bounce = kTwang;
    }
    if (rope.rightVibrates) {
        points[kLeftPoint].pos = feet;
        vibrate(points, kRightPoint, rope.bounce, rope.rightVibrates);
    } else {
        points[kRightPoint].pos = feet;
        if (rope.leftVibrates) vibrate(points, kLeftPoint, rope.bounce, rope.leftVibrates);
    }
}

void carryNobody(std::span<Particle> points, Tightrope& rope) {
    if (rope.aWasOn || rope.bWasOn) {
        // The left point rests on the left end here, so the right point's neighbours are the two
        // ends and the whole rope swings about its middle.
        rope.rightVibrates = true;
        rope.leftVibrates = false;
        rope.bounce = kTwang;
    }
    if (rope.rightVibrates) vibrate(points, kRightPoint, rope.bounce, rope.rightVibrates);
}

}  // namespace

bool scriptExe_setupAs_tightrope(SetupPhase phase, int index) {
    if (phase != SetupPhase::Setup) return true;
    Instance* self = instanceAt(instSetup_particle_inst(index, tightropeCode, tightrope_drawcode, kPoints));
    if (!self) return true;
    self->groupLength = kPoints;
    self->radius = 2.0f;
    auto& rope = record<Tightrope>(self);
    // The length is a tenth of the x scale, so the texture repeats 30 times per unit. At a scale
    // of 50 the rope is 5 long and u ends at 150.
    rope.tiling = 3.0f * self->scale.x;

    add_string_particle(self, self->pos, kThickness, sprites[kSpriteSurfaceAlt], kOpaqueWhite);
    Particle& end = self->particles[kRightEnd];
    end.pos.x += lengthOf(self);
    effectWork<RopePoint>(end).u = rope.tiling;
    return true;
}

void tightropeCode(Instance* self) {
    auto& rope = record<Tightrope>(self);
    // The call may have deleted the rope, so nothing of it is touched after a false.
    if (!troupeIsReady(self, rope.troupe)) return;

    const std::span<Particle> points = liveParticles(self);
    points[kLeftPoint].pos = points[kRightPoint].pos = points[kLeftEnd].pos;
    const RwV3d a = feetOf(rope.troupe.clownA);
    const RwV3d b = feetOf(rope.troupe.clownB);
    const bool aIsOn = isOnRope(rope.troupe.clownA);
    const bool bIsOn = isOnRope(rope.troupe.clownB);
    if (aIsOn && bIsOn) {
        carryTwo(points, a, b);
    } else if (bIsOn) {
        carryOne(points, rope, b, a, rope.aWasOn);
    } else if (aIsOn) {
        carryOne(points, rope, a, b, rope.bWasOn);
    } else {
        carryNobody(points, rope);
    }

    // Ties u to the distance along x, so the pattern does not slide as the points move. Half way
    // along a rope with a tiling of 150, u is 75.
    for (const Point point : {kLeftPoint, kRightPoint}) {
        const float along = points[point].pos.x - points[kLeftEnd].pos.x;
        effectWork<RopePoint>(points[point]).u = divideOrZero(rope.tiling * along, lengthOf(self));
    }
    rope.aWasOn = aIsOn;
    rope.bWasOn = bIsOn;
}

void tightrope_drawcode(Instance* self) {
    const RwTextureAddress addressing = RwRenderStateGet(kStateTextureAddress);
    // u runs far past 1, so the texture has to repeat. The old mode is put back for whatever is
    // drawn next.
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Wrap);
    drawRibbons(self, [](const Particle& point) { return effectWork<RopePoint>(point).u; });
    RwRenderStateSet(kStateTextureAddress, addressing);
}

/*
 * Applies one frame of gravity to an instance. The walking routines differ in how they probe for
 * ground and share `fallOnto`, which adds to the vertical speed, moves the body and stops it at
 * the ground. Hovering instead pushes gently up or down around a swaying height.
 */
#include "enemies/common/ground.h"

#include "enemies/common/walker.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "world/heights.h"

namespace {

constexpr float kWalkerGravity = -0.000266667f;
constexpr float kHoverGravity = -0.0000888889f;
constexpr float kHoverLift = 0.000133333f;
constexpr float kHoverDamping = 0.95f;
constexpr unsigned kBobMilliseconds = 1300;

RwV3d above(const Instance* self, float offset) { return self->pos + kAxisY * offset; }

// Returns the vertical speed with which it landed; 0 while it is in the air.
float fallOnto(Instance* self, float ground) {
    float& verticalSpeed = self->motion.velocity.y;
    verticalSpeed += kWalkerGravity;
    self->pos.y += verticalSpeed;

    // Height of the origin when the box's bottom touches: ground 1.0 and `bboxMin.y` -0.1 give
    // 1.1.
    const float standing = ground - self->bboxMin.y;
    if (self->pos.y >= standing) return 0.0f;

    const float landingSpeed = verticalSpeed;
    verticalSpeed = 0.0f;
    self->pos.y = standing;
    return landingSpeed;
}

}  // namespace

void walkCode(Instance* self) { fallOnto(self, get_hi_all(above(self, 0.2f))); }

void fastwalkCode(Instance* self) { fallOnto(self, get_short_hi(above(self, 0.05f), true, 0.3f)); }

// Falling speeds are negative, so the 0 returned in the air never counts as hard.
bool groundObj(Instance* self) { return fallOnto(self, get_hi_all(above(self, 0.05f))) < kHardLandingSpeed; }

void hoverCode(Instance* self, float height) {
    const float ground = get_short_hi(above(self, 0.05f), false, 2.5f) - self->bboxMin.y;
    const float phase = kFullTurn * static_cast<float>(CurrentTime % kBobMilliseconds) / kBobMilliseconds;
    const float bob = height + 0.002f * std::sin(phase);

    float& verticalSpeed = self->motion.velocity.y;
    // Gravity acts on both sides of the target height; below it the larger lift wins, leaving
    // about 0.000044 upward before damping.
    verticalSpeed += kHoverGravity;
    if (self->pos.y >= ground + bob) {
        verticalSpeed *= kHoverDamping;
    } else {
        verticalSpeed = (verticalSpeed + kHoverLift) * kHoverDamping;
        if (self->pos.y < ground) {
            self->pos.y = ground;
            if (auto* walker = findRecord<Walker>(self)) walker->speed *= 0.9f;
        }
    }
    self->pos.y += verticalSpeed;
}

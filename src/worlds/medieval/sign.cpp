/*
 * Swings a sign about its x axis as a damped pendulum, adding pull and gust to the speed and the
 * speed to the angle, and leaving it still while it is far off or unseen.
 */
#include "worlds/medieval/sign.h"

#include "frame/clock.h"
#include "frame/random.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"

namespace {

constexpr int kGustPeriod = 1200;
constexpr int kGustFrames = 120;

struct Sign {
    float swingSpeed = 0.0f;  // degrees a frame
    float gustPush = 0.0f;
};

float randomSwing() { return 0.25f + 0.5f * randOneNew(); }

}  // namespace

void initSign(int slot) {
    Instance* self = &inst[slot];
    self->code = signCode;
    self->destroyCode = nullptr;
    lightMeOff(self);
    record<Sign>(self) = {.swingSpeed = randomSwing()};
}

void signCode(Instance* self) {
    if (self->camDist > 5.0f || !self->visible) return;
    auto& sign = record<Sign>(self);
    pushHeroOutWithin(self, self->radius);  // its own radius, whatever its scale

    sign.swingSpeed += 7.5f * (kGravity * self->angX);
    sign.swingSpeed *= 0.999f;
    const int moment = framecnt % kGustPeriod;
    // Chosen on the last frame of a period for use from the next: 120 equal pushes add up to
    // between 0.25 and 0.75 degrees a frame.
    if (moment == kGustPeriod - 1) sign.gustPush = randomSwing() / kGustFrames;
    if (moment < kGustFrames) sign.swingSpeed += sign.gustPush;

    self->angX += sign.swingSpeed;
    posRotObject(self);
}

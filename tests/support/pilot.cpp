/*
 * Flies the hero for a test by working the controls through road_. Each check of a wait compares
 * his heading with the target and sets stick and buttons anew, so the steering corrects itself
 * until the condition holds or the frames run out; then rest lets go.
 */
#include "support/pilot.h"

#include <algorithm>
#include <cmath>

#include "frame/clock.h"
#include "frame/maths.h"
#include "hero/hero.h"

namespace {

constexpr float kDegreesAtFullStick = 6.0f;
constexpr float kCoastPerRate = 0.11f;  // the degrees that he turns on by after the stick is let go
constexpr float kAhead = 30.0f;
constexpr float kOnTarget = 3.0f;
constexpr float kCloseBy = 0.3f;
constexpr int kFramesPerShot = 24;

float climbOf(const RwV3d& direction) { return toDegrees(std::atan2(direction.y, RwV3dLength(horizontal(direction)))); }

float deflection(float degrees, float rate) {
    // Eases off early by the turn still to come: 3 degrees off at rest gives 0.5, but at a rate of
    // 20 only (3 - 2.2) / 6, about 0.13.
    return std::clamp((degrees - kCoastPerRate * rate) / kDegreesAtFullStick, -1.0f, 1.0f);
}

}  // namespace

float Pilot::turnTowards(const RwV3d& target) {
    const RwV3d toward = target - dorrelInst->pos;
    // remainder takes the short way round: a difference of 340 becomes -20.
    const float left = std::remainder(yawOf(toward) - yawOf(dorMat.at), 360.0f);
    const float down = climbOf(dorMat.at) - climbOf(toward);
    const RwV3d& rate = heroRecord().turnRate;
    road_.stick(-deflection(left, rate.y), deflection(down, rate.x));
    return std::hypot(left, down);
}

void Pilot::headFor(const RwV3d& target) {
    turnTowards(target) < kAhead ? road_.hold(kPADButtonL) : road_.release(kPADButtonL);
}

bool Pilot::flyUntil(const RwV3d& target, const Road::Condition& done, int maxFrames) {
    // The comma steers only while done is false, and then yields false to go on waiting.
    const bool arrived = road_.waitUntil([&] { return done() || (headFor(target), false); }, maxFrames);
    rest();
    return arrived;
}

bool Pilot::follow(std::initializer_list<RwV3d> points) {
    return std::ranges::all_of(points, [&](const RwV3d& point) {
        return flyUntil(point, [&] { return RwV3dLength(point - dorrelInst->pos) < kCloseBy; });
    });
}

bool Pilot::shootUntil(InstanceRef target, const Road::Condition& done, int maxFrames) {
    road_.waitUntil(
        [&] {
            // Asked anew at each check, before target->pos is read, because the target can vanish
            // meanwhile.
            if (done() || !target) return true;
            // Presses for 2 frames in every 24, so that the button is let go between shots.
            const bool fire = turnTowards(target->pos) < kOnTarget && framecnt % kFramesPerShot < 2;
            fire ? road_.hold(kPADButtonA) : road_.release(kPADButtonA);
            return false;
        },
        maxFrames);
    road_.release(kPADButtonA);
    rest();
    // The wait also ends when the target is gone, so its own result would not tell whether done
    // holds.
    return done();
}

void Pilot::rest() {
    road_.stick(0.0f, 0.0f);
    road_.release(kPADButtonL);
}

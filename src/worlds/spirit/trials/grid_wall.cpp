/*
 * Runs a grating whose only state is the collision flag of its own atomic. While the hero scares
 * within range, the flag is taken off and he can pass; when the scare is over, closeBehindHero
 * puts it back, but only once he stands clear of the bars. A hint is shown once, on the first
 * close approach.
 */
#include "worlds/spirit/trials/grid_wall.h"

#include <algorithm>
#include <cmath>

#include "frontend/hints.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"

namespace {

constexpr float kHintRange = 0.4f;
constexpr float kActiveRange = 2.0f;
constexpr float kClearance = 0.0408f;
constexpr float kNudge = 0.001f;

void showHintOnce(const Instance* self) {
    if ((dorrelStats.hintsSeen & kHintSeenGridWall) || !(self->camDist < kHintRange)) return;
    dorrelStats.hintsSeen |= kHintSeenGridWall;
    createInfoSphere(kInfoGridWall, self->pos);
}

// A hero whose scare ends inside the bars is eased out on the nearer side first.
void closeBehindHero(Instance* self) {
    const RwV3d size = self->bboxMax - self->bboxMin;
    // The thinnest side counts as the depth of the bars: at 0.2 the hero is clear from 0.1408 on
    // either side of the middle plane.
    const float thickness = std::min({size.x, size.y, size.z});
    const RwV3d& normal = self->frame->matrix.at;
    const float side = dot(normal, dorrelInst->pos - self->pos);
    if (std::abs(side) > thickness / 2.0f + kClearance) {
        setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
    } else {
        heroRecord().impulse = normal * (side < 0.0f ? -kNudge : kNudge);
    }
}

}  // namespace

void initGridWall(Instance* self) {
    self->code = gridWallCode;
    lightMeOff(self);
}

void gridWallCode(Instance* self) {
    showHintOnce(self);
    const bool passable = self->atomic && !(self->atomic->flags & kAtomicCollisionTest);
    const bool scaring = (dorrelInst->flags & kHeroFlagScaring) != 0;
    if (passable && !scaring) {
        closeBehindHero(self);
    } else if (self->camDist < kActiveRange && scaring) {
        setAtomicFlags(self, kAtomicRender);
    }
}

/*
 * Spins an object by one degree a frame and, when the hero's sphere touches its model, hands him
 * damage and a throw back; unseen or distant, it stands still and does nothing.
 */
#include "worlds/spirit/trials/razor_fan.h"

#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/placement.h"
#include "world/collision/spheres.h"

namespace {

constexpr float kActiveRange = 10.0f;
constexpr float kThrowBack = -3.0f;

bool touchesHero(Instance* self) {
    RwV3d unused;
    return collision_sphereVsAtomic(self, dorrelInst->pos, 25, unused, dorrelInst->radius) != 0;
}

}  // namespace

void initRazorFan(Instance* self) {
    self->flags |= kFlagVisibilityTested;
    self->code = razorFanCode;
}

void razorFanCode(Instance* self) {
    if (!self->visible || self->camDist > kActiveRange) return;
    if (touchesHero(self) && !dorrelInst->hitLink) {
        dorrelInst->hitLink = self;
        dorrelStats.pendingDamage = kDefaultDamage;
        // A forward speed of 0.1 becomes 0.3 backward; a hero at rest gets no push.
        heroRecord().localSpeed *= kThrowBack;
    }
    self->angZ += 1.0f;
    posRotObject(self);
}

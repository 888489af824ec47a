/*
 * Moves a turret round WorldMiddle by the shared gSpinAngle and shoves the hero out of its reach.
 * On its first frame it claims the orbiting objects near its own phase and links them to itself as
 * their carrier. Each frame of its orbit leaves the distance moved in vel, for riders to add to
 * their own position.
 */
#include "worlds/spirit/castle/turret.h"

#include <cmath>

#include "frame/maths.h"
#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/rider.h"
#include "world/level.h"
#include "worlds/spirit/trials/obstacle.h"

namespace {

constexpr float kRiderArc = 0.349066f;  // 20 degrees
constexpr float kReach = 1.5f;

void orbit(Instance* self) {
    const RwV3d before = self->pos;
    const float angle = std::fmod(self->motion.orbitPhase + gSpinAngle, kFullTurn);
    self->pos.x = WorldMiddle.x + self->motion.orbitRadius * std::sin(angle);
    self->pos.z = WorldMiddle.z + self->motion.orbitRadius * std::cos(angle);
    self->vel = self->pos - before;
}

}  // namespace

void initTurret(Instance* self) {
    self->code = turretCodeFirstFrame;
    lightMeOff(self);
}

// It takes whatever orbits near its own bearing, at any distance: turrets have to be placed more than that arc apart.
void turretCodeFirstFrame(Instance* self) {
    self->code = turretCode;
    for (Instance* other : listedObjects()) {
        Motion& motion = other->motion;
        // A radius of -1 marks an object that a turret has already taken, so the first turret to
        // run keeps it.
        if (other == self || motion.orbitRadius == 0.0f || motion.orbitRadius == kRidingOrbit) continue;
        // A turret at phase 1.0 takes an object at 1.3 but leaves one at 1.4.
        if (!(std::abs(motion.orbitPhase - self->motion.orbitPhase) < kRiderArc)) continue;
        motion.orbitRadius = kRidingOrbit;
        record<Rider>(other).carrier = self;
    }
}

void turretCode(Instance* self) {
    if (self->motion.orbitRadius != 0.0f) orbit(self);
    if (shoveHero(self, kReach)) heroRecord().impulse = {};
    posRotObject(self);
}

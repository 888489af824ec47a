/*
 * Moves two walls in opposite halves of one swing and backs them off when the hero is caught
 * between them. Each wall finds the other by type name, and both take their position from the
 * upper wall's Sway clock, the lower one 159 frames on. That clock stops while the upper wall is
 * out of range or not visible, and the lower wall is then held too.
 */
#include "worlds/spirit/trials/crush_wall.h"

#include "hero/hero.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/banks/sound_ids.h"
#include "worlds/spirit/trials/obstacle.h"

namespace {

constexpr float kHalfSwing = 159.0f;  // frames
constexpr float kReverseFrames = 40.0f;

struct CrushWall {
    InstanceRef partner;
    float phaseOffset = 0.0f;  // 0 for the upper wall, whose clock both follow
    float reverseCount = 0.0f;
    bool touching = false;
    bool crushing = false;  // it backs off, having pinched the hero
};

bool findPartner(const Instance* self, CrushWall& wall) {
    if (wall.partner) return true;
    wall.partner = InstanceRef::fromSlot(getNextClosestInstanceByName("movwal01", self->pos));
    if (!wall.partner) return false;
    wall.phaseOffset = self->pos.y > wall.partner->pos.y ? 0.0f : kHalfSwing;
    return true;
}

// One sound for the pair.
void grind(Instance* self, const Instance* partner) {
    // Whichever wall sounds first keeps the sound; out of range it gives up its channel and the
    // other may take over.
    if (self->sound3d == kNoChannel && partner->sound3d != kNoChannel) return;
    keepSounding(self, kSoundStoneGrind, 1.0f, 0.5f, self->pos);
}

void runClock(CrushWall& wall, Sway& sway) {
    if (!wall.crushing) {
        sway.cycle += 1.0f;
        return;
    }
    // A count of 40 lasts 41 calls, since it has to fall below zero, and starts again if both
    // walls still touch him.
    sway.cycle -= 1.0f;
    wall.reverseCount -= 1.0f;
    if (wall.reverseCount < 0.0f) wall.crushing = false;
}

}  // namespace

void initCrushWall(Instance* self, bool horizontal, bool vertical) {
    startSway(self, horizontal, vertical);
    self->code = crushWallCode;
}

void crushWallCode(Instance* self) {
    auto& wall = record<CrushWall>(self);
    auto& sway = record<Sway>(self);
    if (!findPartner(self, wall)) return;
    if (self->camDist > kObstacleRange) return stopChannel(self->sound3d);
    grind(self, wall.partner);
    if (!self->visible) return;

    if (wall.touching && record<CrushWall>(wall.partner).touching) {
        dorrelInst->hitLink = self;
        wall.crushing = true;
        wall.reverseCount = kReverseFrames;
    }
    runClock(wall, sway);
    // With the upper clock at 100 the lower wall is placed for 259.
    const float clock = wall.phaseOffset == 0.0f ? sway.cycle : record<Sway>(wall.partner).cycle;
    applySway(self, clock + wall.phaseOffset);
    wall.touching = shoveHero(self);
    posRotObject(self);
}

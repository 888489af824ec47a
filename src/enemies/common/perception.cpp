/*
 * Answers an enemy's questions about sight, facing, aim and free space. Sight and dodging room
 * compare the distance to the hit point with the distance to the goal, so they rely on `hit` being
 * the far end when nothing is struck.
 */
#include "enemies/common/perception.h"

#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr float kHomingConeDegrees = 20.0f;
constexpr float kHomingRange = 4.0f;

bool isFree(const Instance* self, float side, float distance) {
    RwV3d hit;
    line_hit_all(hit, self->pos, self->pos + self->frame->matrix.right * (side * distance));
    // The 0.001 absorbs rounding when the hit point is the far end.
    return vecRange(hit, self->pos) + 0.001f >= distance;
}

}  // namespace

bool cansee(const Instance* a, const Instance* b) {
    RwV3d hit;
    line_hit(hit, a->pos, b->pos);
    return vecRange(b->pos, a->pos) <= vecRange(hit, a->pos);
}

// Positive within 90 degrees of the at axis, with height counted in.
bool infront(const Instance* a, const Instance* b) { return dot(unit(b->pos - a->pos), a->frame->matrix.at) > 0.0f; }

bool isHomedIn(const Instance* self) {
    return getTarget(dorrelInst, dorrelInst->frame->matrix.at, kHomingConeDegrees, kHomingRange) == self;
}

bool mayAttackHero(const Instance* self, float range) {
    return objRange(self, dorrelInst) <= range && !line_check(self->pos, dorrelInst->pos) && cinematic < 1.0f;
}

int hasRoomToDodge(const Instance* self, float distance) {
    return (isFree(self, 1.0f, distance) ? kSidePlus : 0) | (isFree(self, -1.0f, distance) ? kSideMinus : 0);
}

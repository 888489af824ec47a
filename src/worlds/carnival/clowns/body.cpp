/*
 * Pushes the hero out of a thin upright cylinder round a clown in view, its top raised by the
 * hero's own radius to allow for his size.
 */
#include "worlds/carnival/clowns/body.h"

#include "hero/hero.h"
#include "hero/movement.h"
#include "world/collision/shapes.h"

namespace {

constexpr float kBodyRadius = 0.1f;

}  // namespace

void keepHeroOutOfClown(const Instance* clown) {
    if (!clown->visible || !dorrelInst) return;
    const float feet = clown->pos.y + clown->bboxMin.y;
    const float top = clown->pos.y + clown->bboxMax.y + kHeroCollisionRadius;
    RwV3d outside = dorrelInst->pos;
    if (cyl_collide_obj(outside, clown->pos, kBodyRadius, feet, top)) pushDorrel(gObjMove, dorrelInst->pos, outside);
}

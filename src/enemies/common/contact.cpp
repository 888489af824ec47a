/*
 * Pushes points out of an enemy's upright body and, on near contact, names that enemy as the
 * hero's attacker through his `hitLink`.
 */
#include "enemies/common/contact.h"

#include "hero/hero.h"
#include "script/generic/measure.h"
#include "world/collision/shapes.h"

bool pushOutOfBody(RwV3d& point, const Instance* self, float radius) {
    return cyl_collide_obj(point, self->pos, radius, self->pos.y + self->bboxMin.y, self->pos.y + self->bboxMax.y);
}

void hurtHeroOnTouch(Instance* self, float range) {
    if (objRange(self, dorrelInst) < range && !(dorrelInst->flags & kHeroFlagComet)) dorrelInst->hitLink = self;
}

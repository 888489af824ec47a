/*
 * Gives frame-steered enemies their turning, sight, waypoint choice and knock-back. Turning yields
 * a heading as a unit vector, which `faceAlong` writes into the frame; the side and sight tests
 * then read the frame's axes. `Knock` is filled from the attacker by `takeFrom` and then applied
 * by `slide`, a frame at a time.
 */
#include "enemies/common/strider.h"

#include "enemies/common/dodge.h"
#include "enemies/common/patrol.h"
#include "enemies/common/perception.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "world/collision/lines.h"

RwV3d turnedToward(const Instance* self, const RwV3d& heading, const RwV3d& point, float weight) {
    // With weight 9, a point at right angles turns the heading by about 6 degrees.
    return unit(heading * weight + unit(horizontal(point - self->pos)));
}

RwV3d wayRound(const Instance* self, const RwV3d& point) {
    int side = hasRoomToDodge(self, 0.1f);
    if (side == kBothSides) {
        side = sideAwayFrom(self, point);
    } else if (side == 0) {
        side = randOneNew() > 0.5f ? kSidePlus : kSideMinus;
    }
    const RwV3d& right = self->frame->matrix.right;
    return side == kSidePlus ? right : -right;
}

void faceAlong(Instance* self, const RwV3d& heading) {
    RwMatrix& matrix = self->frame->matrix;
    matrix.at = heading;
    // The old up axis gives the right axis, which then gives an up axis square to the new heading.
    matrix.right = unit(cross(matrix.up, heading));
    matrix.up = unit(cross(heading, matrix.right));
    matrix.pos = self->pos;
}

bool seesHero(const Instance* self, float range) {
    return objRange(self, dorrelInst) < range && infront(self, dorrelInst) && cansee(self, dorrelInst);
}

RwV3d nextWaypoint(Instance* self) {
    auto& patrol = record<Patrol>(self);
    const AiPathNode* here = currentWaypoint(self, patrol.pathNode);
    // Must follow `currentWaypoint`, which may just have looked `pathNode` up.
    patrol.prevNode = patrol.pathNode;
    const AiPathNode* next = drawNeighbour(here, patrol.prevNode);
    if (!next) return self->pos;
    patrol.pathNode = next->index;
    return next->position;
}

void Knock::takeFrom(const Instance* attacker, float blastSpeed, float ramShare) {
    if (const auto* blast = findRecord<SpiritBlast>(attacker)) {
        knockDir = unit(blast->velocity);
        knockSpeed = blastSpeed;
    } else if (attacker == dorrelInst && (dorrelInst->flags & kHeroFlagComet)) {
        knockDir = dorrelInst->vel;
        // Normalising in place returns the old length, so `knockDir` must hold the hero's velocity
        // first.
        knockSpeed = ramShare * RwV3dNormalize(knockDir);
    }
}

void Knock::slide(Instance* self, float reach, bool withObjects) {
    RwV3d hit;
    if ((withObjects ? line_hit_all : line_hit)(hit, self->pos, self->pos + knockDir * reach)) {
        // A frame that rebounds flips the direction and does not move.
        knockDir = -knockDir;
    } else {
        self->pos += knockDir * knockSpeed;
    }
}

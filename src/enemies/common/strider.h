// What the thief and the tall knight share. They have no yaw: their heading is their frame's at axis.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// The heading after one turn toward a point. The greater the weight of the old heading, the slower the turn.
RwV3d turnedToward(const Instance* self, const RwV3d& heading, const RwV3d& point, float weight);

// The way round an obstacle: along the right axis or against it, whichever has room.
RwV3d wayRound(const Instance* self, const RwV3d& point);

// Rebuilds the frame at the position, with that heading.
void faceAlong(Instance* self, const RwV3d& heading);

// Whether the hero is ahead, in the clear and nearer than the range.
bool seesHero(const Instance* self, float range);

// Moves its Patrol on to a neighbouring waypoint, and says where that is; with nowhere to go, where it stands.
RwV3d nextWaypoint(Instance* self);

// The slide that a hit gives.
struct Knock {
    RwV3d knockDir;
    float knockSpeed = 0.0f;

    // From whatever struck: a blast gives `blastSpeed`, and a ram that share of the hero's speed.
    void takeFrom(const Instance* attacker, float blastSpeed, float ramShare);

    // One frame. It rebounds from a wall within `reach`.
    void slide(Instance* self, float reach, bool withObjects);
};

// Wandering the waypoint graph from node to node.
#pragma once

#include "enemies/common/path_start.h"
#include "world/waypoints.h"

struct Patrol {
    int pathNode = kNoWaypoint;  // the node that it walks to or stands at; looked up on first use
    int prevNode = 0;
};

// The node `pathNode`, looked up from the start name while that is negative. Null when there is no such node.
const AiPathNode* currentWaypoint(const Instance* self, int& pathNode);

// Draws one of the node's links, and draws once more if the link's number is `avoid`. Callers pass a node's index, so
// this only loosely keeps them from turning back. Null, without a draw, for no node or one without links; null too for
// a link that leads nowhere.
const AiPathNode* drawNeighbour(const AiPathNode* node, int avoid);

// For a Walker with a Patrol: if it has a path and has arrived, sets off for a neighbouring node.
void takePathStep(Instance* self);

/*
 * Sends a walker from node to node of the waypoint graph. An arrived walker gets a drawn neighbour
 * as its `roamPoint`; the arrived flag is then cleared, so nothing more is drawn until turn2Face
 * raises it again.
 */
#include "enemies/common/patrol.h"

#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frame/random.h"

const AiPathNode* currentWaypoint(const Instance* self, int& pathNode) {
    // `pathNode` is a reference, so the result of the lookup is kept in the caller's record.
    if (pathNode < 0 && hasPath(self)) pathNode = g_AIPath_getIndexByName(findRecord<PathStart>(self)->aiPathName);
    return waypointAt(pathNode);
}

const AiPathNode* drawNeighbour(const AiPathNode* node, int avoid) {
    if (!node || node->links.empty()) return nullptr;

    const int count = static_cast<int>(node->links.size());
    const auto drawLink = [count] { return toInt(static_cast<float>(count) * randOneNew()); };
    int link = drawLink();
    if (link == avoid) link = drawLink();
    // The clamp keeps a draw that comes out as `count` within the list.
    return node->links[clampTo(link, 0, count - 1)].neighbour;
}

void takePathStep(Instance* self) {
    if (!hasPath(self) || !(self->flags & kWalkerFlagArrived)) return;

    auto& patrol = record<Patrol>(self);
    const AiPathNode* next = drawNeighbour(currentWaypoint(self, patrol.pathNode), patrol.prevNode);
    // The arrived flag stays up here, so the next call tries again.
    if (!next) return;

    patrol.prevNode = patrol.pathNode;
    patrol.pathNode = next->index;

    auto& walker = record<Walker>(self);
    walker.roamPoint = next->position;
    walker.target = &walker.roamPoint;
    blendToClip(self, kWalkerClipWalk, kLongTimer);
    walker.state = WalkerState::Walking;
    self->flags &= ~kWalkerFlagArrived;
}

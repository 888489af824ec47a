// The factory's walking gunner. It follows the waypoint graph, toward the hero until it is badly hurt, and fires from
// both hands at each node in sight of him, when he aims at it, and when it has been hit.
#pragma once

#include "script/instance.h"
#include "world/waypoints.h"

enum class IronSkeletonState {
    Stagger = 100,
    Halting = 101,  // he stands still from here on, and shots no longer stagger him
    Halted = 102,
    Aim = 103,
    Shoot = 104,
    Die = 105,
    Start = 106,
    Choose = 107,
    Walk = 108
};

struct IronSkeleton {
    float speed = 0.0f;
    float topSpeed = 0.006f;
    float strideScale = 0.0025f;  // the speed at which the walk clip plays at its own pace
    RwV3d waypoint;
    int hitPoints = 10;
    IronSkeletonState state = IronSkeletonState::Start;
    int timer = 0;  // frames
    int leftHandBone = 20;
    int rightHandBone = 13;
    int node = kNoWaypoint;  // where it stands or is going
    int fromNode = 0;
    RwFrame* leftHandFrame = nullptr;
    RwFrame* rightHandFrame = nullptr;
    int volleysLeft = 0;
};

void dffSetup_iSkel();
void instSetup_ironSkel(int index);
void ironSkelCode(Instance* self);
void deleteIronSkeleton(Instance* self);

// One step along its facing, which it turns toward the target: the more slowly the greater `turnWeight`. It sidles
// along whatever is in its way.
void moveTowardPos(Instance* self, const RwV3d& target, float turnWeight, float speed, float strideScale);

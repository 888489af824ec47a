// The little cloud of the rain idle. It drifts over the hero's head, starts his rain clip, and fades once he does
// anything else.
#pragma once

struct Instance;

void createIdleRainyCloud(Instance* hero);
void idleRainyCloudCode(Instance* cloud);

// The routines for Spider::aiState. One runs each frame; those named …Init last for that one frame, as a rule.
#pragma once

struct Instance;

// Chooses the floor or the ceiling.
void spiderAiInit(Instance* self);

// A patrol looks out for the hero and ends in a pause. A walk, which follows an attack, does neither.
void spiderAiPatrolInit(Instance* self);
void spiderAiPatrolFleeInit(Instance* self);
void spiderAiPatrol(Instance* self);
void spiderAiWalkInit(Instance* self);
void spiderAiWalk(Instance* self);
void spiderAiPauseInit(Instance* self);  // lasts until it has slowed to a stop
void spiderAiPause(Instance* self);

// The laser, from a surface or from the thread.
void spiderAiEngagePlayerInit(Instance* self);
void spiderAiClimbEngagePlayerInit(Instance* self);
void spiderAiEngagePlayer(Instance* self);

// On the thread.
void spiderAiThreadInit(Instance* self);
void spiderAiClimbDown(Instance* self);
void spiderAiClimbUp(Instance* self);
void spiderAiClimbPauseInit(Instance* self);
void spiderAiClimbPause(Instance* self);

// Frozen.
void spiderAiWait(Instance* self);

void spiderAiFallingInit(Instance* self);
void spiderAiFalling(Instance* self);

// The hero's codes for when the player does not fly him.
#pragma once

struct Instance;

// Holds him still and unhurt while he idles or acts out his lines. To free him, put playerCode in his savedCode and
// set ENABLE_CONTROL.
void playerWaitCode(Instance* hero);

// Rides the circus cannon, which sets dorMat and his position.
void lvl06_dorrelCode(Instance* hero);

// Whether he is free to act.
constexpr bool canDo(int busy) { return busy == 0; }

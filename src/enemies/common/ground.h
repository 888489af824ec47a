// One frame of gravity for those who walk or hover. The vertical speed is `motion.velocity.y`.
#pragma once

struct Instance;

// Falls onto the world and the objects, and steps up as much as 0.2.
void walkCode(Instance* self);

// The same with a short probe: no further down than 0.3, no further up than 0.05.
void fastwalkCode(Instance* self);

// As walkCode, stepping up 0.05. True on a hard landing.
bool groundObj(Instance* self);

// The vertical speed below which a landing is hard.
inline constexpr float kHardLandingSpeed = -0.024f;

// Bobs at a height above the world's ground. Touching the ground slows a Walker down.
void hoverCode(Instance* self, float height);

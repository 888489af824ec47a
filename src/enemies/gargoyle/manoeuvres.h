// What a gargoyle does in each of its states.
#pragma once

struct Instance;

inline constexpr float kGargoyleGlowSize = 0.07f;

// One frame of appearing on the perch. True once it is solid.
bool fadeGargoyleIn(Instance* self);

// One frame of its state.
void flyGargoyle(Instance* self, float heroDistance);

// Starts a strafing run: it holds its distance, weaves from side to side and throws fire.
enum class RunStart { AfterHover, AfterDodge, AfterBlock };
void startGargoyleRun(Instance* self, RunStart start);

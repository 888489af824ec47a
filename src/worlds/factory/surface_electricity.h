// Three sparks that crawl over a model's skeleton for up to a second.
#pragma once

#include <span>

struct Instance;

// They start from one of `bones`, and end on one of `endBones` or, without those, on any bone. Both lists are copied.
void createSurfaceElectricity(Instance* owner, std::span<const int> bones, std::span<const int> endBones = {});
void surfaceElectricityCode(Instance* self);

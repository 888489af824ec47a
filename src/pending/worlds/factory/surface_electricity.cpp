/*
 * Creates no effect and reads neither list, so empty spans are fine.
 */
#include "worlds/factory/surface_electricity.h"

#include "pending/pending.h"

PENDING void createSurfaceElectricity(Instance*, std::span<const int>, std::span<const int>) {}

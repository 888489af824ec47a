// An electric arc between two points, which hurts the hero.
#pragma once

struct Instance;

void electricChainCode(Instance* chain);

// A crushing wall in the spirit tests.
#pragma once

struct Instance;

void crushWallCode(Instance* wall);

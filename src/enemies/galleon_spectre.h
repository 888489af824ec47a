// The spectre that haunts the sky round the ghost ship and the castle.
#pragma once

struct Instance;

void galleonSpectreCode(Instance* self);

// The glass over the heart's chamber. Any shot breaks it, once the main gem has gone.
#pragma once

struct Instance;

// Loads its shards.
void dffSetup_mainGlass();

void initMainGlass(Instance* self);
void gemMainGlass(Instance* self);

// A shard, which hangs for a moment, then tumbles and fades.
void fallFade(Instance* self);

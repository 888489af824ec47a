// The music of the levels that have more than one track. Each creator starts the first track and leaves a controller
// to change it as the hero moves on.
#pragma once

struct Instance;

// By area: the old track fades out and the new one fades in.
void init_Level1BGM();
void init_Level2BGM();
void init_Level6BGM();
void init_Level8BGM();
void init_Level9BGM();
void init_Level12BGM();
void init_Level13BGM();

// By position: the volume is a function of where the hero is, and tracks change over where it is lowest.
void init_Level3BGM();
void init_Level4BGM();

// The ghost ship's track fades away in the hold.
void init_boatBGM();

// The final battle changes track with its second phase.
void init_Level15BGM();

void level1BGMUpdate(Instance* self);
void level2BGMUpdate(Instance* self);
void level3BGMUpdate(Instance* self);
void level4BGMUpdate(Instance* self);
void level6BGMUpdate(Instance* self);
void boatBGMUpdate(Instance* self);
void level8BGMUpdate(Instance* self);
void level9BGMUpdate(Instance* self);
void level12BGMUpdate(Instance* self);
void level13BGMUpdate(Instance* self);
void level15BGMUpdate(Instance* self);

// A bowman who shows himself only during a level's second quest. He never leaves his post, and only ice fells him.
#pragma once

struct Instance;

void dffSetup_archer(int tocIndex);
void instSetup_archer(int slot);
void archerCode(Instance* self);
void archerDieFadeCode(Instance* self);
void del_archer(Instance* self);

// The broken robot that the hero brings back to life, one key at a time.
#pragma once

struct Instance;

void dffSetup_gbot(int catalogueIndex);
void instSetup_gBot(int slot);
void gBotCode(Instance* robot);

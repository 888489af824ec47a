// The final boss.
#pragma once

struct Instance;

// A code that runs once, and turns the talking villain into the flying one.
void setupVorlak(Instance* boss);

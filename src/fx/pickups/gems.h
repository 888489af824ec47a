// The level's gems.
#pragma once

struct Instance;

void gemManagerCode(Instance* pool);

// A gem's type is its worth.
enum GemType : int { kGemGreen = 1, kGemBlue = 2, kGemRed = 5, kGemYellow = 10 };

// Makes a model a spinning gem that the manager knows nothing of.
void originalInstSetup_gem(int slot, int type);

// The code of the gem in the HUD's counter.
void hudGemCode(Instance* gem);

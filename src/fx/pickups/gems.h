// The level's gems. A level can hold hundreds, so a placed gem is only an entry and a glow in the gem manager's pool
// until the camera comes near, when the manager gives it a model.
#pragma once

struct Instance;

// A gem's type is its worth.
enum GemType : int { kGemGreen = 1, kGemBlue = 2, kGemRed = 5, kGemYellow = 10 };

// Enters a placed object in the manager's table, unless it was collected on an earlier visit. Gems that share a
// "TriggerID:" form a group: ramming one that has the trigger flag collects them all. The caller deletes the object.
void instSetup_gem(int slot, int type);

void gemManagerCode(Instance* manager);
void gemCode(Instance* self);

// Makes a model a spinning gem that the manager knows nothing of.
void originalInstSetup_gem(int slot, int type);

// The code of the gem in the HUD's counter.
void hudGemCode(Instance* self);

// Adds a worth to the hero's gem counts, this level's and the whole game's. Each stops at the end of the int range,
// where a plain sum would wrap round to a count of the other sign: a chest may hold gems worth nearly the largest int.
void addToGemCounts(int worth);

// Pops that many gems of each colour out of a chest. They collect themselves at the top of their flight and add
// nothing to the counts: that is the chest's business.
void createGemSplash(Instance* source, int green, int blue, int red, int yellow);
void bounceMoveCode(Instance* self);

// The end of an item that was knocked off: it falls until `motion.velocity.y` is upward, then splashes and fades.
void bounceDestroyCode(Instance* item);

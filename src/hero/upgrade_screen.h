// The reward screen on which the player raises the hero's speed, health or power.
#pragma once

#include "script/instance.h"

enum UpgradeChoice : int { kUpgradeNone, kUpgradeComet, kUpgradeHealth, kUpgradePower };

// The screen's manager; none while there is no screen.
inline InstanceRef dorrelUpgradeSelect;

// Opens the screen unless it is open, and returns the manager's slot.
int dorrelUpgradeSelection_create();

// The choice, once it is made and the other icons have faded; the screen then removes itself. Until then kUpgradeNone.
int isDorrelUpgradeSelectionDone();

// Draws the captions, in the render pass.
void dorrelUpgradeSelect_display();

// Loads the icons' models with the level, so that opening the screen reads nothing from the disc.
void dorrelUpgradeItems_preloadIcons();

void dorrelUpgradeSelection_managerCode(Instance* manager);

// The spray at the foot of a waterfall.
#pragma once

// Turns a placed object into a pool of droplets, and adds pools of steam and of falling water at the same spot.
void instSetup_vapor(int slot);

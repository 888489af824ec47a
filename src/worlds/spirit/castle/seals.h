// The seals that hold the castle's doors shut.
#pragma once

// Their three counters in the objectives HUD. The coordinates are not used.
void level10_sealCounterDisplay(float x, float y);

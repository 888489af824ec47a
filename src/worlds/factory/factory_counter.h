// The factory's share of the objectives HUD: the wasp pipes destroyed and the dynamo's charge.
#pragma once

// The coordinates are not used.
void level12_counterDisplay(float x, float y);

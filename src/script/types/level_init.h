// What code adds to every level once its placement script has run: light, fog, weather, animals, ambient sound and
// music, and the hero's way in.
#pragma once

// Makes what lives for the whole run: the four scene lights, the pad callbacks and the cutscene timeline.
void globalInit();
void globalRelease();

// Dresses the current level. Not for the title level.
void levelInit();

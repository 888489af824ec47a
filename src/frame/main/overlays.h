// What the render pass lays over the scene. The boxes and screens do their thinking here too, as they are drawn.
#pragma once

// The demo's caption, the objectives, and the gauges or a cutscene's letterbox.
void drawHeadsUpDisplay();

// The fade, the dialogue boxes, the level-change countdown, the menu screens and the loading cover.
void runBoxesAndScreens();

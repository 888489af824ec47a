// The rows that the options screen and the pause menu both have: subtitles, the two volumes and rumble.
#pragma once

#include <string>

#include "frontend/settings.h"
#include "platform/engine/vector.h"

std::string subtitlesRowText();
std::string rumbleRowText();

// A slider's label and knob, and the bar that it runs on.
void drawSoundSlider(int row, float y, RwRGBA colour);
void drawMusicSlider(int row, float y, RwRGBA colour);
void drawSliderBar(float y);

// One frame of the cursor resting on a row: left or right flips a toggle, and moves a slider while held.
void runToggle(bool& shown, bool& setting);
void runSoundSlider();
bool runMusicSlider();  // whether a direction is held

namespace menu {
inline bool test = false;  // a test buzz is due as soon as rumble is on
}

void stopMotor();

// Buzzes the controller for a moment when rumble is switched on.
class RumbleTest {
public:
    void run();
    void end();  // on leaving the screen

private:
    static constexpr int kFrames = 30;

    int vibrationTimer = kFrames;
};

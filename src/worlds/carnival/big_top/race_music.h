// Changes between the big top's own music and that of the races.
#pragma once

#include "frame/music.h"

struct Instance;

struct RaceMusic {
    static constexpr int kGapFrames = 30;

    enum class State { Idle, ToContest, ToLevel };

    State musicState = State::Idle;
    bool musicArmed = true;  // the change has yet to take its first step
    int musicDelay = kGapFrames;
    int musicFade = MUSIC_VOLUME;
};

// One frame. The crowd is heard on the controller's channel.
void runRaceMusic(Instance* controller, RaceMusic& music);

// A pitch offset that creeps from one random value to the next, to keep a long hum alive.
#pragma once

#include "frame/maths.h"
#include "frame/random.h"

class WanderingPitch {
public:
    explicit constexpr WanderingPitch(float reach) : reach_(reach) {}

    // Moves it on by a frame, and returns it.
    int step() {
        if (offset_ == goal_) {
            goal_ = toInt(reach_ * randOnePMNew());
        } else {
            offset_ += offset_ < goal_ ? 1 : -1;
        }
        return offset_;
    }

private:
    float reach_;
    int offset_ = 0;
    int goal_ = 0;
};

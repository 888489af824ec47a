// Flies the hero as a player does, with the stick and the throttle, and never moves him by hand. A road that uses
// nothing else shows that a course can be flown, and in what time.
#pragma once

#include <initializer_list>

#include "support/road.h"

class Pilot {
public:
    explicit Pilot(Road& road) : road_(road) {}

    // Sets the stick for one frame of turning towards a point. Returns how many degrees off he still is.
    float turnTowards(const RwV3d& target);

    // The same, at full throttle while the point is roughly ahead.
    void headFor(const RwV3d& target);

    // Flies at a point until `done`.
    bool flyUntil(const RwV3d& target, const Road::Condition& done, int maxFrames = 1200);

    // Flies close by each point in turn. False when he does not get to one.
    bool follow(std::initializer_list<RwV3d> points);

    // Turns on the spot and shoots at the object, until `done`.
    bool shootUntil(InstanceRef target, const Road::Condition& done, int maxFrames = 2400);

private:
    void rest();

    Road& road_;
};

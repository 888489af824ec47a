// The inside of a great sixteen-sided tent, for the big top and the jack-in-the-box.
#pragma once

#include "mkdisc/kit.h"

struct Marquee {
    float reach;  // from the middle to a wall
    float wallHeight;
    float peak;
    float doorWidth;  // the doorway is in the wall towards +z
    float doorHeight;
    kit::Colour dark;
    kit::Colour light;
    kit::Paint floor;
};

// Floor, walls and roof, with a valance and strings of bulbs. It stands on y = 0.
kit::Mesh marquee(const Marquee& tent);

// A rug lying on the floor, so thin that only its top is made.
kit::Mesh rug(const kit::Outline& plan, float height, const kit::Paint& paint);

// A performer's stand.
kit::Mesh circusDrum(float radius, float height, kit::Colour colour);

// The fair's people in few triangles: the bones, joints and proportions of kit::biped, with coarser limbs and faces,
// so that a crowd of clowns still fits in a view.
#pragma once

#include "mkdisc/kit.h"

struct Coarseness {
    int trunk = 6;      // sides of the hips and chest
    int head = 8;       // of the head
    int features = 5;   // of the eyes, nose and mouth
    int shoulders = 4;  // of the balls that fill the shoulders
    bool ears = true;   // left out where a wig hides them
    bool feet = true;   // left out where shoes of one's own cover them
};

// Takes a figure of height 1, to be dressed further and scaled as kit::biped's are. Its head is Human, Clown or None,
// and it stands on legs without a robe. Top hats are made here; other hats are the kit's own.
kit::Rig coarseBiped(const kit::Figure& figure, const Coarseness& coarseness = {});

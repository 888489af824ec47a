// Fading ribbons that follow a point or a bone. Their brightness belongs to their owner, who can so fade them all at
// once; a trail goes when that is 0, or when the owner does. Particle 0 is the head.
#pragma once

#include <cstdint>

#include "script/instance.h"

// `point` and `intensity` are globals or fields of the owner, as a rule `&owner->pos` and `&owner->tint.alpha`.
// Returns the slot.
int createPointTrail(Instance* owner, const RwV3d* point, int points, const std::uint8_t* intensity, bool sparkle,
                     RwTexture* texture, RwRGBA colour, float width);
void pointTrailCode(Instance* self);

struct FrameTrail {
    InstanceRef owner;
    RwFrame* frame = nullptr;        // good only while the owner is
    const int* intensity = nullptr;  // likewise
    int sparkle = 0;                 // the countdown of a travelling bright spot; 0 for none
    int interval = 0;                // frames between two shifts of the ribbon
    int countdown = 0;
};

// Follows one of the owner's bones. `intensity` is a global or a field of the owner. Returns the slot.
int createFrameTrail(Instance* owner, RwFrame* frame, int points, const int* intensity, bool sparkle, int interval,
                     RwRGBA colour, int sprite, float width);
void frameTrailCode(Instance* self);

// For owners that give a trail a code of their own.
// Counts a frame trail's countdown down; true, and it starts again, on the frames when the ribbon is to shift.
bool trailShiftDue(FrameTrail& trail);
// Every particle takes the place of the one before it. The head stays.
void shiftTrail(Instance* self);
// Particle j of n gets the alpha intensity x (n - j) / n.
void taperTrailAlpha(Instance* self, int intensity);

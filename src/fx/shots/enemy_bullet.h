// The shot of every gun and cannon: a streak of sprites, whose line of flight is measured when it is fired.
#pragma once

#include <span>

#include "script/instance.h"

struct BlurBullet {
    int fuse = 0;            // frames until it splits in two; 0 for never
    int lifetime = 0;        // frames until it reaches what lies in its way
    InstanceRef hitObject;   // that, unless it is the world
    int sprite = 0;          // also chooses its sound
    bool proximity = false;  // explodes next to the hero, and at the end of its flight
};

// Fuses. One of 1 to 19 frames also gives a proximity fuse; a longer one does not.
inline constexpr int kNoFuse = 0;
inline constexpr int kProximityFuse = -1;

// `count` sprites trail over `streak` frames of flight. Moves `start` one frame along it. Returns the slot.
// The instance stays at the muzzle: the bullet is where its first particle is.
int createBlurBullet(int sprite, RwRGBA colour, RwV3d& start, const RwV3d& direction, int count, int fuse, float spread,
                     float speed, float size, float streak);
void blurBulletCode(Instance* self);

// Two of its steps, for a bullet that is given a code of its own. The streak moves on, and its tail takes its alpha
// from the head; the object gets the hit at once, or breaks.
void dragStreak(std::span<Particle> streak);
void strikeObject(Instance* self, Instance* object);

// `count` bullets of `particles` sprites each, from a bone toward the hero. A `smokeSize` of 0 makes no smoke.
void createBuckShot(int sprite, Instance* shooter, RwFrame* bone, int count, int particles, RwRGBA colour,
                    float smokeSize, float speed);

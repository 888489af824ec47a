// The castle's two doors. The left one counts the seals, and swings both open when the last is broken. The right one
// runs the level's boundary (boundary.h).
#pragma once

#include "script/instance.h"
#include "worlds/spirit/castle/seals.h"

// Of the right door only `closedYaw` is used.
struct CastleDoor {
    bool counted = false;
    int normalLeft = 0;
    int fireLeft = 0;
    int iceLeft = 0;
    InstanceRef rightDoor;
    int closedYaw = 0;
    bool doorsOpening = false;

    int& sealsLeft(SealKind kind) {
        return kind == SealKind::Normal ? normalLeft : kind == SealKind::Ice ? iceLeft : fireLeft;
    }
};

void lvl10Door_initInstLeft(int slot);
void lvl10Door_initInstRight(int slot);
void lvl10Door_code(Instance* self);

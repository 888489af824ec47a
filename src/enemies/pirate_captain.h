// The boss of the ghost ship. No shot hurts him: the hero has to ram his own powder kegs back at him.
#pragma once

#include "script/instance.h"

// The fight is a fixed round of steps, numbered from 0. These two lie outside it.
inline constexpr int kCaptainStaggered = 50;
inline constexpr int kCaptainDying = 999;

enum CaptainClip : int {
    kCaptainClipDie,
    kCaptainClipIdle,
    kCaptainClipTalk1,
    kCaptainClipShoot,
    kCaptainClipStepLeft,
    kCaptainClipStepRight,
    kCaptainClipGetHit,
    kCaptainClipHook,
    kCaptainClipTalk2,
};

// His timer and clip times are in his Walker.
struct PirateCaptain {
    int hitPoints = 0;
    int state = 0;
    bool eventFired = false;  // the running clip's keg or shot has gone
    RwFrame* handFrame = nullptr;
    RwFrame* gunFrame = nullptr;
    InstanceRef kegSlot;  // in his hand
    int flashCount = 0;   // frames of green
};

// The two steps of the type "pirate_captain": a talking character, hidden until the last floor above him breaks.
void dffSetup_pirateCaptain(int tocIndex);
void scriptExe_setupAs_pirateCaptain(Instance* self);
void wakePirateCaptain(Instance* self);

// Turns the talking captain into the fighting one.
void instSetup_pirateCaptain(int slot);

void pirateCaptainCode(Instance* self);
void del_pirateCaptain(Instance* self);

// For his kegs: one has come back and struck him; and he takes a new one unless he holds one.
void hurtPirateCaptain(Instance* self);
void rearmPirateCaptain(Instance* self);

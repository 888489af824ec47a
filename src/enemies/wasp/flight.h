// What the wasp and the big wasp have in common: their record, their wings, their ways of flying and their shot.
#pragma once

#include <string_view>

#include "script/instance.h"

struct Wasp {
    float bobSpeed = 0.0f;
    float bobDirection = 0.0f;
    RwV3d waspVecA;  // these two mean something else in each state: see below
    RwV3d waspVecB;
    float zipSpeed = 0.0f;
    float idleClock = 0.0f;  // seconds
    InstanceRef wingsSlot;
    InstanceRef ownerPipe;
    InstanceCode waspRoutine = nullptr;  // its state
    bool aimAfterTurn = false;

    float& idleTime() { return waspVecB.x; }
    RwV3d& turnRates() { return waspVecA; }  // pitch, yaw and roll
    float& turnDecay() { return waspVecB.x; }
    RwV3d& zipTarget() { return waspVecA; }
    RwV3d& zipDirection() { return waspVecB; }
};

struct WaspWing {
    float flapAngle = 0.0f;
    float flapDirection = 1.0f;
    int flapPhase = 0;
};

// The routines of one kind of wasp, for the shared steps to choose from.
struct WaspRoutines {
    InstanceCode idle;
    InstanceCode turnTo;
    InstanceCode aiming;
    InstanceCode setZipTo;
};

// Setup.

void loadWaspShotTexture();

// One draw.
void startBobbing(Wasp& wasp);

// A glowing model at the body's place and angles; null when none can be made.
Instance* createWaspLimb(const Instance* body, std::string_view type, int alpha, int brightness);
Instance* createWaspWing(const Instance* body, std::string_view type);

// The body and its limbs. A null limb is ignored.

void bob(Instance* self, Wasp& wasp);
void putOnBody(Instance* limb, const Instance* body);
void beatWing(Instance* wing, const Instance* body);
void parkWaspPart(Instance* part);
void hideWaspBody(Instance* self);

// Ten puffs of a sprite.
void burstOfPuffs(const RwV3d& pos, int sprite, float size);

// Parks it, and tells its pipe that it is back.
void retireWasp(Instance* self, InstanceCode waitRoutine);

// The states.

// For half a second to a second and a half.
void startIdlingWasp(Wasp& wasp, InstanceCode idle);

// A frame of idling, at whose end it zips, aims or turns.
void idleAndDecide(Instance* self, const WaspRoutines& routines);

// A frame of turning, at whose end it aims, idles or zips.
void turnAndDecide(Instance* self, const WaspRoutines& routines);

// The start of an aim: a talk or a scene costs a draw, but does not hold its fire.
void hesitateInScene(Wasp& wasp, InstanceCode idle);
void shootIfNear(Instance* self);
void wasp_shoot(Instance* self);

// A point up to 1 away on each axis, drawn first when a zip is chosen.
RwV3d drawZipPoint(const Instance* self);

// Moves a point as far as the hero is from the wasp, if he is near.
RwV3d leanTowardNearHero(const Instance* self, const RwV3d& point);

void startZip(Wasp& wasp, const RwV3d& target, const RwV3d& direction, InstanceCode zipTo);

// A frame of zipping. False once it has passed its target or met the world.
bool zipOn(Instance* self, Wasp& wasp);
void endZip(Instance* self, InstanceCode idle);

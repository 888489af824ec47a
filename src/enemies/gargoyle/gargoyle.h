// A statue that wakes, hunts the hero and flies home to its perch.
#pragma once

#include "script/instance.h"
#include "script/types/setup_phase.h"

enum class GargoyleState {
    Appearing = 1,
    Landing = 2,
    Settling = 3,
    Statue = 4,
    TurningHome = 6,
    Returning = 7,
    Spiralling = 8,  // down onto the perch
    TakingOff = 10,
    Climbing = 11,
    Levelling = 12,
    Hunting = 13,
    Passing = 14,  // close by the hero
    Hovering = 15,
    Braking = 16,
    Strafing = 17,
    StartingDash = 21,
    Dashing = 22,
    Swerving = 23,
    Dodging = 24,
    Frozen = 27,
    Throwing = 28,
    Staggered = 29,
};

enum GargoyleClip : int {
    kGargoyleClipTakeOff = 0,  // its first pose is the statue's
    kGargoyleClipHover = 1,
    kGargoyleClipFly = 2,
    kGargoyleClipThrow = 5,
};

// Its `vel` is its motion. Its aggression (0..1), wake range and leash are work words.
struct Gargoyle {
    RwV3d perchPos;
    float perchYaw = 0.0f;
    float savedAggression = 0.0f;  // what it goes back to on the perch
    float climb = 0.0f;            // also the speed of a dash
    float spin = 0.0f;             // also the speed of a frozen fall
    float strafeTimer = 0.0f;      // in a dash, the last distance to the hero
    float strafePhase = 0.0f;
    float strafeRate = 0.0f;
    float holdDistance = 0.0f;
    float lastHeroDist = 0.0f;
    float yawSpin = 0.0f;
    bool headingWasPositive = false;
    bool collides = false;
    int counter = 0;  // frames of a manoeuvre; while hunting, laps
    int fireCount = 0;
    InstanceRef fireballSlot;
    RwFrame* handFrame = nullptr;
    RwFrame* mouthFrame = nullptr;
    InstanceKind savedKind = InstanceKind::Animated;
    GargoyleState state = GargoyleState::Appearing;
    int cinematicWait = 0;
    int hitPoints = 6;
};

inline float& aggressionOf(Instance* self) { return self->work[kGargoyleAggression]; }

bool scriptExe_setupAs_gargoyle(SetupPhase phase, int index);
void dffSetup_gargoyle(int catalogueIndex);
void instSetup_gargoyle(int slot);

// For "gargoyle_active:", which also leaves its three numbers in the work words: starts a gargoyle in flight, or on its
// perch. It is offered any object whose type name begins with a g, and leaves the others alone.
void gargoyleSetActive(Instance* self, bool active);

void gargoyleCode(Instance* self);
void gargoyleDestroy(Instance* self);

// Its one particle, which glows in its hand or mouth.
Particle& gargoyleGlow(Instance* self);
void hideGargoyleGlow(Instance* self);

// Hides the glow, and makes it white, opaque and level.
void gargoyleClearEffects(Instance* self);

// Bursts it into pieces, for good.
void gargoyleExplode(Instance* self);

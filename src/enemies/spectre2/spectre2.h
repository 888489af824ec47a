// The ribbon spectre: a translucent ghost that drifts round its patrol centre. Near the hero it either spirals in and
// charges through him, or fires a homing ribbon. A hit makes it swell and then retreat, untouchable for a while.
#pragma once

#include "script/instance.h"
#include "script/types/setup_phase.h"

// Its placement gives these with the sound commands.
inline constexpr FloatWord kSpectre2Aggression = kScriptSoundVolume;     // 0..1; every hit raises it
inline constexpr FloatWord kSpectre2WakeDistance = kScriptSoundFadeoff;  // unless kStartsActive is in kActiveBits

struct Spectre2 {
    InstanceCode state = nullptr;
    InstanceCode nextState = nullptr;  // after the orbit
    bool frozen = false;               // its bones stay still even after the thaw, until it respawns
    bool dying = false;
    bool retreating = false;
    int timer = 0;  // shared by the state and the retreat, which both lower it
    int hitPoints = 0;
    int attackCooldown = 0;

    int alphaStep = 0;
    int tintStep = 0;
    float swellSize = 0.0f;
    float swellStep = 0.0f;

    RwFrame* tailBone = nullptr;
    RwFrame* throwingHand = nullptr;
    RwFrame* otherHand = nullptr;
    InstanceRef mainRibbon;
    int ribbonIntensity = 0;  // of all its ribbons; below 0 hides the main one

    float speed = 0.0f;
    float roll = 0.0f;  // degrees a frame
    float turnRate = 0.0f;
    float spiralRadius = 0.0f;
    RwV3d patrolCentre;
    RwV3d home;
    RwV3d goal;

    float burstRadius = 0.0f;  // of the ring of ribbons that it dies in
    RwV3d deathVelocity;
};

bool scriptExe_setupAs_spectre2(SetupPhase phase, int index);
void instSetup_spectre2(int slot);
void spectre2Destroy(Instance* self);

// Its code, and those that stand in while it sleeps, swells, dies and waits to come back.
void spectre2Code(Instance* self);
void spectre2AiSleep(Instance* self);
void spectre2AiHit(Instance* self);
void spectre2AiDie(Instance* self);
void spectre2AiRespawn(Instance* self);

// The states.
void spectre2AiInit(Instance* self);
void spectre2AiPatrolInit(Instance* self);
void spectre2AiPatrol(Instance* self);
void spectre2AiAttackSpiralIn(Instance* self);
void spectre2AiAttackSpiralOrbit(Instance* self);
void spectre2ChargeInit(Instance* self);
void spectre2Charge(Instance* self);
void spectre2AiFrozen(Instance* self);

// Shared by the codes and the states.

// `value`, off by up to the share either way. One draw.
float spectre2Vary(float value, float share);
void spectre2PulseAlpha(Instance* self);
void spectre2StartRetreat(Instance* self);

// Its normal alpha, untinted.
void spectre2LookNormal(Instance* self);

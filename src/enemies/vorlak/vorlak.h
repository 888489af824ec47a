// The final boss. He first flies about under the arena's dome, and then rises from its pit as a giant.
#pragma once

#include <array>

#include "script/instance.h"

// Values of Vorlak::phase.
inline constexpr int kPhaseFlying = 0;
inline constexpr int kPhaseGiant = 1;

// Values of the quest record's finalBattlePhase.
inline constexpr int kBattleGiantRisen = 1;
inline constexpr int kBattleWon = 2;

inline constexpr int kFlyingHitPoints = 150;  // both doubled on hard
inline constexpr int kGiantHitPoints = 1000;

enum class VorlakState {
    // Under the dome.
    FadeIn = 0,
    TwinBlasts = 2,  // from a sideways drift
    Blasts = 5,      // while he closes in
    Look = 6,        // and rush at the hero
    Plasma = 7,
    Fly = 8,
    LightBall = 9,
    Regroup = 11,
    Dive = 12,
    // As a giant.
    Rise = 18,
    Grow = 4,
    Choose = 13,
    HomingBlasts = 14,
    Lightning = 15,
    LightBalls = 16,
    GiantPlasma = 17,
    Release = 19,  // of the ghosts that hits have shaken loose
    Fall = 3,
};

enum class StrafeMode { Still, Left, Right, Sink, Climb };

// His speeds are in a Flier (movement.h).
struct Vorlak {
    int phase = kPhaseFlying;
    int hitPoints = 0;
    InstanceRef powerBarInst;

    VorlakState state = VorlakState::FadeIn;
    VorlakState nextState = VorlakState::FadeIn;  // takes over after this frame's move
    int stateTimer = 0;
    int stepCount = 0;  // frames within a state
    StrafeMode strafeMode = StrafeMode::Still;

    RwV3d startPosition;   // where this frame found him: what shots have to hit
    bool mayFire = false;  // in this frame
    int shotCooldown = 0;
    int recoilTimer = 0;  // frames for which flinching outranks every other clip

    // The giant. Between frames his instance stands at his heart, and not at `restPosition`.
    float sizeScale = 1.0f;
    RwV3d restPosition;
    int ghostCharge = 0;  // damage from hits too weak to hurt him
    int flashTimer = 0;
    RenderMode savedRenderMode = RenderMode::World;

    // Taunts.
    bool lightningVoiceDue = false;
    bool plasmaVoiceDue = false;
    bool homingVoiceDue = false;
    int tauntTimer = 0;
};

// None until the fight begins.
inline InstanceRef vorlak;

// A frame for each of his bones that is in use, by bone number.
inline std::array<RwFrame*, 64> vorlakFrames{};

inline constexpr int kVorlakRightHand = 10;
inline constexpr int kVorlakLeftHand = 26;
inline constexpr int kVorlakHeart = 41;
inline constexpr int kVorlakMouth = 43;
inline constexpr std::array kVorlakRightClaws{12, 15, 18, 21};
inline constexpr std::array kVorlakLeftClaws{29, 32, 35, 38};

inline RwV3d beamTarg;       // where his downward beams end
inline int vorlakBri = 255;  // of the trails from his hands

// The music fades from `vol` after the final hit.
inline bool VorlakIsDead = false;
inline int vol = 0;

// The two setup phases of the type "vorlak". He begins as a talking character, faded out of sight.
void dffSetup_vorlak();
void instSetup_vorlak(int slot);

// A code that runs once, and turns the talking villain into the flying one.
void setupVorlak(Instance* boss);

void vorlakCode(Instance* boss);
void vorlakDestroy(Instance* boss);

// Brings him back from the pit as a giant.
void raiseVorlak(Instance* boss);

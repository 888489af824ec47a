// The spectre, a flying ghost. In the spirit tests it guards the spectre room (guardian_spectre.h); round the ship and
// the castle it haunts the sky (galleon_spectre.h). Here is what the two have in common.
#pragma once

#include "script/instance.h"
#include "script/types/setup_phase.h"

enum SpectreClip : int { kSpectreClipIdle, kSpectreClipFly, kSpectreClipFlyOnce };

enum class SpectreState { Idle = 1, Attacking = 2, Wandering = 3, Hit = 4, Waiting = 5 };

inline constexpr float kSpectreHitRadius = 0.08f;

struct Spectre {
    RwV3d spectreHome;  // where it returns after a hit
    RwV3d flyTarget;
    float flySpeed = 0.0f;
    SpectreState spectreState = SpectreState::Waiting;
    int spectreTimer = 0;
    RwFrame* boneFrameA = nullptr;  // its hands, from which it throws
    RwFrame* boneFrameB = nullptr;
    bool nearSoundArmed = true;
    int shotCooldown = 0;
};

bool scriptExe_setupAs_spectre(SetupPhase phase, int index);
void instSetup_spectre(int slot);
void spectreDestroy(Instance* self);

// The clips of the catalogue entry "spectre", which the ribbon spectre shares.
void loadSpectreClips();

// Steps of the two codes.

// Drops any blend under way and blends into the clip.
void blendSpectreClip(Instance* self, SpectreClip clip);

// Cries once as the camera comes within the distance.
void spectreFlyBySound(Instance* self, float nearDistance);

// The unit vector toward `flyTarget`.
RwV3d spectreWantedDirection(Instance* self);

// One step of flight: bends the heading toward the unit vector `wanted`, the less the greater the inertia.
enum class SpectreFlight { ThroughWalls, Sliding };
void flySpectre(Instance* self, const RwV3d& wanted, float inertia, SpectreFlight flight);

// The cosine of the angle between its heading and the way to the hero.
float spectreFacingHero(const Instance* self);

// Now and then throws a freeze ball at a hero who is ahead.
void spectreFreezeBallAttack(Instance* self);

// The burst and the cry alone; and the whole reaction to a hit, which enters SpectreState::Hit.
void burstSpectre(const Instance* self);
void spectreHitEffect(Instance* self);

// One frame of SpectreState::Hit. True on the last: it is back home and waiting, and its alpha is the caller's to set.
bool fadeHitSpectre(Instance* self);

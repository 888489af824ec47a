// The hero's attacks do not look for victims: each victim asks, every frame, whether one has reached it.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

// The damage also tells the victim what hit it.
inline constexpr int kDamageIceShot = 1;
inline constexpr int kDamagePlainShot = 2;
inline constexpr int kDamageFireShot = 3;
inline constexpr int kDamageCometRam = 4;
inline constexpr int kDamageChargedShot = 10;
inline constexpr int kDamageGhostWave = 20;
inline constexpr int kDamageSpecialShot = 30;

// The damage of the first attack within the radius of the point, or 0: a spirit blast, else the comet ram, else the
// ghost wave. Attacker and victim become each other's hit link.
int hitByDorrelWeapons(const RwV3d& point, Instance* victim, float radius);

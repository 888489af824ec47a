// Small motions for pools that others fill, and the splash.
#pragma once

#include "script/instance.h"

// The effect work of a particle under any of these codes.
struct DriftingParticle {
    RwV3d motion;  // a velocity, or for randPartMoveCode the reach of its random steps
    float fade;    // the larger, the faster randPartMoveCode fades it
};

// Each fades its particles and deletes the pool once they have gone.
void bouncePartCode(Instance* pool);
void randPartMoveCode(Instance* pool);
void dispersePartCode(Instance* pool);

// Gives each particle a random motion and alpha and, unless `brightness` is 0, the pool's tint at that brightness.
void setupRandPartDirec(Instance* pool, int brightness, float spread);

// Colour codes of a splash. The gems' are their values; any other code is white.
inline constexpr int kSplashMixed = 0;
inline constexpr int kSplashGreen = 1;
inline constexpr int kSplashAzure = 2;
inline constexpr int kSplashRed = 5;
inline constexpr int kSplashYellow = 10;
inline constexpr int kSplashBlue = 100;
inline constexpr int kSplashWhite = -1;

// Makes a burst of sprites that fly apart and fade.
void splashPartCode(const RwV3d& position, int count, RwTexture* texture, int colourCode);

// Fades the splashes of the rain.
void rainSplashCode(Instance* pool);

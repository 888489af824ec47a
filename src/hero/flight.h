// The flying hero's frame and his flight controls.
#pragma once

struct Instance;

// Brightness of the comet glow, 0..64. The glow copies and the hand trails run while it is not 0.
inline int cometBri = 0;
inline int lastCometBri = 0;  // before this frame's controls

// Frames of comet boost granted by the level.
inline int dorrelForcedNitro = 0;

// Set by a level's boost: the speed cap is off until he has slowed to below it again.
inline bool g_overrideTopSpeed = false;
inline bool g_overrideDorrelComet = false;  // he is above the cap for that reason

// The code of the flying hero. Others recognise him by it, and install it to end a parking.
void playerCode(Instance* hero);
void playerFlyCode(Instance* hero);

// Turns the pad into speeds along his own axes and into rotations of dorMat.
void dorrelFlyControls(Instance* hero);

// Ends the comet boost's glow, sound and ramming at once.
void dorrel_abortComet();

// The jack-in-the-box boss.
#pragma once

// For the objectives HUD. It reads 0 until the first small box has been hit.
inline int g_smallJackBoxesLeft = 0;

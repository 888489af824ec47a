// The HUD's icons for the kinds of shot.
#pragma once

// Whether the render pass prints the count beside the icon.
inline bool DRAWFIRESHOTAMMO = false;
inline bool DRAWICESHOTAMMO = false;

// Blob shadows: a GLOW model linked to its owner, which lies on the ground and fades as the owner rises.
#pragma once

struct Instance;

// The record of a shadow that runs shadowCodeFlat. Its creator fills it.
struct FlatShadow {
    float floorHeight = 0.0f;
};

// Follows the ground under the owner and tilts with it.
void shadowCode(Instance* shadow);

// Lies on a floor of known height, and asks the world nothing.
void shadowCodeFlat(Instance* shadow);

// A cage with a ghost in it, swinging on a chain. A level places only the anchor, at the chain's top.
#pragma once

struct Instance;

// The anchor's first code, which hangs the cage on it; and its code from then on.
void initSwingCageCode(Instance* anchor);
void swingCageCode(Instance* anchor);

// Does nothing: it is how a cage is recognised.
void cageCode(Instance* cage);

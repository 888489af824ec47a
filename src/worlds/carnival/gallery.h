// The two timed booth games: breaking bottles, and knocking down ducks and bulls. The object marks the stand at which
// the hero is held, facing its way. Each hides the nearest activity block as its prize, and gets harder with every win.
#pragma once

struct Instance;

void lvl06_btlGalGam_instSetup(int slot);
void lvl06_btlGalGam_firstFrameCode(Instance* self);
void lvl06_btlGalGam_code(Instance* self);

void lvl06_shtGalGam_instSetup(int slot);
void lvl06_shtGalGam_firstFrameCode(Instance* self);
void lvl06_shtGalGam_code(Instance* self);

// The circus cannon's targets, and the small gun on a turning base that hangs under each and fires at the hero.
#pragma once

struct Instance;

// A balloon moves as a base object, by its script. Any hit brings it down, and that wins the cannon's quest.
void hABalloon_instSetup(int slot);
void hABalloon_code(Instance* self);
void hABalloon_code_dying(Instance* self);

void hABCannon_instSetup(int slot);
void hABCannonBase_code(Instance* self);

void hABCannonGun_instSetup(int slot);
void hABCannonGun_code(Instance* self);

// The way below deck: the door that the kegs blow open, and the hatch behind it. Both close behind the hero.
#pragma once

struct Instance;

// The hold door has no code until the last keg lands. Then it waits for a fire shot, and then for the hero to pass.
void shipDoorBlowItUp(Instance* self);
void shipDoorShut(Instance* self);

// The type "shipDoor": the hatch, which swings up when the door has gone.
void scriptExe_setupAs_shipDoor(Instance* self);
void shipDoorCode(Instance* self);

// The ghost ship's wheel and its rudder.
#pragma once

struct Instance;

// The wheel spins when it is shot, and at the end follows the hand of the hero who steers.
void instSetup_ShipWheel(Instance* self);
void shipWheelCode(Instance* self);

// The rudder is knocked about by shots until it breaks off.
void instSetup_Rudder(Instance* self);
void rudderCode(Instance* self);

// The moving scenery of the fairground. The rides and their parts are base objects before these setups run.
#pragma once

struct Instance;

// The plane ride: a spinning hub that makes its own five arms.
void instSetup_pRide(int slot);
void instSetup_pArm(int slot);
void lvl06_pRide_code(Instance* self);
void lvl06_pArm_code(Instance* self);

// The ferris wheel, which makes its own twelve seats, and slows to a stop as the camera comes near.
void instSetup_fWheel(int slot);
void instSetup_fSeat(int slot);
void lvl06_fWheel_code(Instance* self);
void lvl06_fSeat_code(Instance* self);

// Running lights on a string and on a booth; the tunnel's music; and the rocket, which only stands there.
void instSetup_stringl(int slot);
void instSetup_boothl(int slot);
void lvl6_tunnel_instSetup(int slot);
inline void instSetup_lvl06_rocket(int /*slot*/) {}
inline void instSetup_lvl06_rocketbase(int /*slot*/) {}

// The fairground's hook for a base-object switch that has just toggled. None of its switches has a sound.
void lvl6_objB_switchWasToggled_playSound(Instance* self);

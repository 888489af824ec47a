// The circus cannon's ball: a blur bullet that smokes, never splits and flies until it has quite faded.
#pragma once

#include "platform/engine/matrix.h"
#include "script/instance.h"

// Beside its BlurBullet.
struct CannonBullet {
    InstanceRef shooter;
    InstanceRef target;  // until a balloon is hit
};

// From the muzzle's position along its at vector.
void fireCannonBullet(Instance* gun, const RwMatrix& muzzle, Instance* target);
void lvl06_cirCannon_blurBulletCode(Instance* self);

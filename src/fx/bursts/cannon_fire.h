// Flame and smoke that swirl out of a muzzle, along its at vector, and delete themselves once they have faded.
#pragma once

#include "platform/engine/matrix.h"
#include "script/instance.h"

void createCannonFire(const RwMatrix& muzzle, float speedScale, float sizeScale);
void createCannonSmoke(const RwMatrix& muzzle, float speedScale, float sizeScale);
void createFastSmokeBlast(const RwMatrix& muzzle, int count, float speedScale, float sizeScale, float muzzleRadius);

void cannonFireCode(Instance* burst);
void cannonSmokeCode(Instance* burst);

// A raygun's shot, and the flash at its muzzle.
#pragma once

#include "script/instance.h"

inline constexpr float kRaygunBlastSpeed = 0.2f;

void fireRaygunBlast(const RwV3d& position, const RwV3d& direction, RwRGBA colour);
void raygunBlastCode(Instance* self);

void createRaygunFlash(const RwV3d& position, RwRGBA colour);
void raygunFlashCode(Instance* self);

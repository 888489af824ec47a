// The plain blast that Vorlak and the wraiths throw.
#pragma once

#include "script/generic/bone_space.h"

inline constexpr float kVorlakBlastSpeed = 0.035f;

// Where a shot from the bone starts; without a bone, at the shooter.
inline RwV3d muzzleOf(const Instance* shooter, RwFrame* bone) { return bone ? bonePoint(shooter, bone) : shooter->pos; }

// A streak of `count` sprites, along the shooter's facing.
void fireVorlakBlast(Instance* shooter, RwFrame* bone, int count, int sprite);

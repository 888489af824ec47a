// Unseen collision models on the bones of a large enemy. They push the hero out and, while the owner's atomic has
// kAtomicCollisionTest, pass on hits: the attacker to the owner's `hitLink`, the damage to its `hitTimer`.
#pragma once

#include <span>
#include <string_view>

#include "script/instance.h"

struct BoneBoxSpec {
    std::string_view model;  // a catalogue name
    int bone;
};

// The boxes go when the owner does.
void setupBoneCollisionBoxes(Instance* owner, std::span<const BoneBoxSpec> boxes);
void boneCollisionBoxCode(Instance* self);
